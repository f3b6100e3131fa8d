/*
 * Marks the onboarding as completed and, if the configuration has no entries, fills it with the
 * running items. Items are bound while their entries are built, which is before the commit, so a
 * failed commit has to undo the bindings. When the items had not been read completely and the
 * layout is still empty, the import is remembered and the whole step runs again later.
 */
#include <PellmoraApp/Onboarding/FirstRun.h>

#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LiveIntent.h>
#include <PellmoraCore/Localization/L10n.h>

#include <algorithm>

namespace Pellmora {

FirstRun::FirstRun(Parts parts)
    : m_parts(parts)
{
}

bool FirstRun::completeOnboarding()
{
    if (m_parts.document.isPreview() || m_parts.document.editingBlocked())
        return false;
    // A configuration with a load error isn't saved over; the error is shown instead.
    if (m_parts.document.loadError()) {
        m_parts.document.setErrorMessage(m_parts.document.loadError());
        return false;
    }

    Configuration configuration = m_parts.document.draft();
    configuration.preferences.onboardingCompleted = true;
    Import imported;
    // Entries that exist are kept, and `imported` then stays empty, so there is nothing to unbind.
    if (configuration.entries.empty()) {
        imported = importRunningItems();
        configuration.entries = imported.entries;
    }

    if (!m_parts.document.commit(std::move(configuration))) {
        m_parts.bindings.unbind(imported.logicalIDs);
        return false;
    }
    // A complete reading that found no items owes nothing.
    m_owesImport = m_parts.document.draft().entries.empty() && !m_parts.discovery.observationComplete();
    // Only now, since a commit clears the error message.
    if (imported.failure)
        m_parts.document.setErrorMessage(imported.failure);
    return true;
}

void FirstRun::importIfOwed()
{
    // The exchange comes last, so a preview or a block leaves the debt standing.
    // `completeOnboarding` can set it anew if the reading is still incomplete.
    if (!m_parts.document.isPreview() && !m_parts.document.editingBlocked() && std::exchange(m_owesImport, false))
        completeOnboarding();
}

FirstRun::Import FirstRun::importRunningItems()
{
    const DiscoveryModel& discovery = m_parts.discovery;
    if (!discovery.observationComplete())
        return {};

    // The scan lists items by application. Saved in that order, the first arrangement would shuffle the user's bar.
    QList<DiscoveredItem> items = discovery.items();
    // An item without a frame in the mirror counts as being at 0.
    std::ranges::stable_sort(
        items, {}, [this](const DiscoveredItem& item) { return m_parts.mirror.frame(item).value_or(QRectF()).left(); });

    ItemBindings& bindings = m_parts.bindings;
    Import imported;
    for (const DiscoveredItem& item : std::as_const(items)) {
        if (item.bundleIdentifier.isEmpty() || LayoutBoard::isPalette(item))
            continue;
        // Added before `adopt`, which is given the entries with the new one among them. If it
        // throws, the entry is taken out again and the loop goes on, so one failure doesn't cost
        // the other items, and the last failure is the one reported.
        imported.entries.push_back(LiveIntent::newEntry(item, ItemRegion::visible, bindings.itemKey(item.id)));
        const QUuid logicalID = imported.entries.back().identity.logicalID;
        try {
            bindings.adopt(logicalID, item, imported.entries, discovery.observationRevision());
            imported.logicalIDs.append(logicalID);
        } catch (const SessionBindingError& error) {
            imported.entries.pop_back();
            imported.failure = L10n::error(error);
        }
    }
    return imported;
}

} // namespace Pellmora
