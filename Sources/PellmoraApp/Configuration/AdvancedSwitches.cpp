/*
 * Pushes the applied advanced preferences into the running services, and words the notes that
 * explain two of them. `applyAdvanced` reads the preferences afresh and can be called after every
 * change. The wish to hide the arranging notice goes the other way, into the document, and waits
 * in a flag while editing is blocked.
 */
#include <PellmoraApp/Configuration/AdvancedSwitches.h>

#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Health/SystemLoadMonitor.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/Reveal/CommandDrag.h>
#include <PellmoraApp/Reveal/MenuCover.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraPlatform/Layout/NativeLayoutDriver.h>

namespace Pellmora {

AdvancedSwitches::AdvancedSwitches(Parts parts)
    : m_parts(parts)
{
}

void AdvancedSwitches::applyAdvanced()
{
    const AdvancedPreferences advanced = m_parts.document.appliedPreferences().advanced;
    const bool isLive = m_parts.createsBoundariesOnLaunch;

    m_parts.layoutDriver.suppressesClicks = advanced.suppressesClicksDuringMoves;
    m_parts.systemLoad.setEnabled(isLive && !advanced.disablesPausing);
    m_parts.power.updatePowerSource();
    // A model that isn't live neither starts nor stops the reindexer.
    if (isLive && advanced.indexing)
        m_parts.reindexer.start();
    else if (isLive)
        m_parts.reindexer.stop();
    // Only switching off needs action here: a cover or a drag reveal that is still in effect has
    // to end with its preference.
    if (!advanced.hidesApplicationMenus)
        m_parts.menuCover.endRevealCover(true);
    if (!advanced.showsAllSectionsWhenCommandDragging)
        m_parts.commandDrag.commandDrag(false);
}

std::optional<QString> AdvancedSwitches::indexingNote() const
{
    const AppPreferences& preferences = m_parts.document.appliedPreferences();
    // The note concerns live layout mode with indexing off; any other combination has none.
    if (preferences.advanced.indexing || preferences.layoutMode != LayoutMode::live)
        return std::nullopt;
    return L10n::translate(u"实时布局模式靠它察觉项目增减；关着时菜单栏项目有增减也不会自动整理。"_s);
}

std::optional<QString> AdvancedSwitches::energyNote() const
{
    if (!m_parts.document.appliedPreferences().advanced.reducesEnergyOnBattery || !m_parts.createsBoundariesOnLaunch)
        return std::nullopt;
    return L10n::translate(m_parts.power.onBattery() ? u"正在使用电池，后台轮询的间隔已加倍。"_s
                                                     : u"现在接着电源，改用电池供电后生效。"_s);
}

void AdvancedSwitches::disableArrangingNotice()
{
    m_noticeDisablePending = true;
    retryNoticeDisable();
}

void AdvancedSwitches::retryNoticeDisable()
{
    // The flag is cleared only when the edit succeeds, so a failed one is tried again at the next
    // call.
    if (m_noticeDisablePending && !m_parts.document.editingBlocked())
        m_noticeDisablePending = !m_parts.document.editPreferences(
            [](AppPreferences& preferences) { preferences.advanced.hidesNotifications = true; });
}

} // namespace Pellmora
