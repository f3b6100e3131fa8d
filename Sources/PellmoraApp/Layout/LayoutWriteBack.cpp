/*
 * Carries the live order of the menu bar into the saved configuration after a move by hand.
 * `request` arms it, and each later call of `syncIntentFromLiveLayout` either leaves the request
 * pending, asks for a fresh scan, or saves and disarms. While a preset is applied, the request is
 * discarded instead. Items whose place can't be relied on are left out of the live sections, so
 * that their saved entries can stay where they were.
 */
#include <PellmoraApp/Layout/LayoutWriteBack.h>

#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LiveIntent.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Reveal/CommandDrag.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Clock.h>

#include <cmath>

namespace Pellmora {

namespace {

// Serves both a failed binding in `save` and, passed as a function, the commit itself.
QString notSaved(const QString& reason)
{
    return L10n::format(u"已移动，但未能同步保存的布局：%@"_s, reason);
}

} // namespace

LayoutWriteBack::LayoutWriteBack(Parts parts)
    : m_parts(parts)
{
}

void LayoutWriteBack::request()
{
    // A repeated request starts over with the full number of deferrals.
    m_isPending = true;
    m_deferrals = 0;
    m_readingPredatesRequest = m_parts.discovery.busy();
}

void LayoutWriteBack::syncIntentFromLiveLayout(std::uint64_t revision)
{
    // The request stays pending here, so the next complete observation tries again.
    if (!m_isPending || mustWait())
        return;
    if (m_parts.presets.appliedPreset())
        return discard();
    // The flag is cleared as it is read, so one request rejects at most one early reading. This
    // doesn't count as a deferral.
    if (std::exchange(m_readingPredatesRequest, false)) {
        m_tasks.start(readAgainLater());
        return;
    }

    const QSet<QUuid> unsettled = unsettledItems();
    // Five readings may be put off. If items still move at the next one, the rest of the bar is
    // saved without them.
    if (!unsettled.isEmpty() && m_deferrals < maximumDeferrals) {
        ++m_deferrals;
        m_tasks.start(readAgainLater());
        return;
    }

    m_isPending = false;
    // This comes before the sections are built, because `sectionsWithout` asks the same temporary
    // shows which items they hold.
    settleDraggedShows();
    // Items marked as verified are kept even if their frames look unsettled. The exchange empties
    // the marks, so they count for one save only.
    save(sectionsWithout(unsettled - std::exchange(m_verified, {})), revision);
}

/// The bar shows a preset, which must not become the saved layout.
void LayoutWriteBack::discard()
{
    m_isPending = false;
    m_verified.clear();
    m_parts.commandDrag.clearCommandDragBefore();
}

bool LayoutWriteBack::mustWait() const
{
    return m_parts.mirror.itemsAreDisplaced() || m_parts.document.isPreview() || m_parts.document.editingBlocked()
           || m_parts.document.loadError() || !m_parts.discovery.observationComplete();
}

QSet<QUuid> LayoutWriteBack::unsettledItems() const
{
    const MenuBarImageModel& images = m_parts.images;
    QSet<QUuid> unsettled;
    for (const DiscoveredItem& item : m_parts.discovery.items()) {
        if (!item.frame || !LayoutBoard::isOrdinary(item))
            continue;
        const auto window = images.windowID(item).and_then([&](WindowNumber id) { return images.windowFrame(id); });
        // An item without a known window counts as unsettled too. Only the horizontal centres are
        // compared: with the scan at 100, a window at 106 is settled and one at 107 is not.
        if (!window || std::abs(window->center().x() - item.frame->center().x()) > settledDistance)
            unsettled.insert(item.id);
    }
    return unsettled;
}

// The pause gives the bar time to come to rest before it is read again.
Task<> LayoutWriteBack::readAgainLater()
{
    co_await m_parts.clock.sleep(deferralDelay);
    m_parts.discovery.refreshIfStale(0s);
}

void LayoutWriteBack::settleDraggedShows()
{
    CommandDrag& drag = m_parts.commandDrag;
    // During a drag the earlier rows are kept, so that a later save can still compare them with
    // the result.
    if (!drag.commandDragBefore() || drag.commandDragging())
        return;
    m_parts.temporaryShows.settleDragged(TemporaryShows::Rows(*drag.commandDragBefore()), m_parts.mirror.liveRows());
    drag.clearCommandDragBefore();
}

LayoutBoard::Sections LayoutWriteBack::sectionsWithout(QSet<QUuid> excluded) const
{
    const TemporaryShows& shows = m_parts.temporaryShows;
    // An item removed here looks unseen to `LiveIntent`, which can then put its saved entry back
    // beside its old neighbours instead of recording a passing position.
    excluded.unite(shows.strandedIDs());
    for (const QUuid& id : shows.heldIDs())
        excluded.insert(id);

    LayoutBoard::Sections sections = m_parts.mirror.split(m_parts.discovery.items());
    for (QList<DiscoveredItem>& items : sections)
        items.removeIf([&](const DiscoveredItem& item) { return excluded.contains(item.id); });
    return sections;
}

void LayoutWriteBack::save(const LayoutBoard::Sections& sections, std::uint64_t revision)
{
    ItemBindings& bindings = m_parts.bindings;
    Configuration configuration = m_parts.document.draft();
    auto [entries, added] =
        LiveIntent::liveIntent(sections, configuration.entries,
                               bindings.currentBindings().value_or(ItemBindings::Bindings()), bindings.itemKeys());
    // Added items are bound before the commit. If that throws, the changed copy of the draft is
    // dropped and only the error is shown.
    try {
        for (const auto& [logicalID, item] : std::as_const(added))
            bindings.adopt(logicalID, item, entries, revision);
    } catch (const SessionBindingError& error) {
        m_parts.document.setErrorMessage(notSaved(L10n::error(error)));
        return;
    }
    configuration.entries = std::move(entries);

    // The move that is saved here may have just left a complaint, which the commit would erase before it is read.
    const auto standingError = m_parts.document.errorMessage();
    // The earlier complaint returns only if the commit succeeded and left no message of its own.
    if (m_parts.document.commit(std::move(configuration), notSaved) && !m_parts.document.errorMessage())
        m_parts.document.setErrorMessage(standingError);
}

} // namespace Pellmora
