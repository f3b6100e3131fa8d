#include <PellmoraApp/Layout/LayoutWriteBack.h>

#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppModel.h>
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

QString notSaved(const QString& reason)
{
    return L10n::format(u"已移动，但未能同步保存的布局：%@"_s, reason);
}

} // namespace

LayoutWriteBack::LayoutWriteBack(AppModel& model)
    : m_model(model)
{
}

void LayoutWriteBack::request()
{
    m_isPending = true;
    m_deferrals = 0;
}

void LayoutWriteBack::syncIntentFromLiveLayout(std::uint64_t revision)
{
    if (!m_isPending || mustWait())
        return;
    if (m_model.presets().appliedPreset())
        return discard();

    const QSet<QUuid> unsettled = unsettledItems();
    if (!unsettled.isEmpty() && m_deferrals < maximumDeferrals) {
        ++m_deferrals;
        m_tasks.start(readAgainLater());
        return;
    }

    m_isPending = false;
    settleDraggedShows();
    save(sectionsWithout(unsettled - std::exchange(m_verified, {})), revision);
}

/// The bar shows a preset, which must not become the saved layout.
void LayoutWriteBack::discard()
{
    m_isPending = false;
    m_verified.clear();
    m_model.commandDrag().clearCommandDragBefore();
}

bool LayoutWriteBack::mustWait() const
{
    return m_model.mirror().itemsAreDisplaced() || m_model.isPreview() || m_model.editingBlocked()
           || m_model.loadError() || !m_model.discovery().observationComplete();
}

QSet<QUuid> LayoutWriteBack::unsettledItems() const
{
    const MenuBarImageModel& images = m_model.menuBarImages();
    QSet<QUuid> unsettled;
    for (const DiscoveredItem& item : m_model.discovery().items()) {
        if (!item.frame || !LayoutBoard::isOrdinary(item))
            continue;
        const auto window = images.windowID(item).and_then([&](WindowNumber id) { return images.windowFrame(id); });
        if (!window || std::abs(window->center().x() - item.frame->center().x()) > settledDistance)
            unsettled.insert(item.id);
    }
    return unsettled;
}

Task<> LayoutWriteBack::readAgainLater()
{
    co_await m_model.clock().sleep(deferralDelay);
    m_model.discovery().refreshIfStale(0s);
}

void LayoutWriteBack::settleDraggedShows()
{
    CommandDrag& drag = m_model.commandDrag();
    if (!drag.commandDragBefore() || drag.commandDragging())
        return;
    m_model.temporaryShows().settleDragged(TemporaryShows::Rows(*drag.commandDragBefore()),
                                           m_model.mirror().liveRows());
    drag.clearCommandDragBefore();
}

LayoutBoard::Sections LayoutWriteBack::sectionsWithout(QSet<QUuid> excluded) const
{
    const TemporaryShows& shows = m_model.temporaryShows();
    excluded.unite(shows.strandedIDs());
    for (const QUuid& id : shows.heldIDs())
        excluded.insert(id);

    LayoutBoard::Sections sections = m_model.mirror().split(m_model.discovery().items());
    for (QList<DiscoveredItem>& items : sections)
        items.removeIf([&](const DiscoveredItem& item) { return excluded.contains(item.id); });
    return sections;
}

void LayoutWriteBack::save(const LayoutBoard::Sections& sections, std::uint64_t revision)
{
    ItemBindings& bindings = m_model.bindings();
    Configuration configuration = m_model.draft();
    auto [entries, added] =
        LiveIntent::liveIntent(sections, configuration.entries,
                               bindings.currentBindings().value_or(ItemBindings::Bindings()), bindings.itemKeys());
    try {
        for (const auto& [logicalID, item] : std::as_const(added))
            bindings.adopt(logicalID, item, entries, revision);
    } catch (const SessionBindingError& error) {
        m_model.setErrorMessage(notSaved(L10n::error(error)));
        return;
    }
    configuration.entries = std::move(entries);

    // The move that is saved here may have just left a complaint, which the commit would erase before it is read.
    const auto standingError = m_model.errorMessage();
    if (m_model.commit(std::move(configuration), notSaved) && !m_model.errorMessage())
        m_model.setErrorMessage(standingError);
}

} // namespace Pellmora
