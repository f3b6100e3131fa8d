/*
 * Fills the record that the Advanced page displays, from the edited preferences and the status
 * objects in `Parts`. The constructor follows the reindexer, the load monitor and the power state,
 * on top of the document that the base class follows. `describe()` only reads, and turns a note
 * that is missing or does not apply into an empty text.
 */
#include <PellmoraApp/Settings/Advanced/AdvancedPresenter.h>

#include <PellmoraApp/Configuration/AdvancedSwitches.h>
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Health/SystemLoadMonitor.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/Settings/SliderScale.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

AdvancedPresenter::AdvancedPresenter(AppDocument& document, Parts parts)
    : PagePresenter(document)
    , m_parts(parts)
{
    follow(parts.reindexer, parts.systemLoad, parts.power);
}

ViewRecord AdvancedPresenter::describe() const
{
    const AdvancedPreferences& advanced = preferences().advanced;
    const QString duration = L10n::format(u"%@ 秒"_s, static_cast<int>(advanced.temporaryShowDuration));
    return {
        {"indexingNote", indexingNote()},
        {"keepRightUnavailableReason",
         textIf(advanced.hideShownItems == HideShownItemsMode::never, u"选择“空间不足时”或“总是”后可调整。"_s)},
        {"energyNote", m_parts.advanced.energyNote().value_or(QString())},
        {"duration",
         sliderScale(AdvancedPreferences::temporaryShowRange, AdvancedPreferences::temporaryShowStep, duration)},
        {"loadNote", textIf(m_parts.systemLoad.paused(), u"系统繁忙，自动整理与重新读取已暂停，平稳后自动继续。"_s)},
    };
}

QString AdvancedPresenter::indexingNote() const
{
    // A reading in progress takes precedence over the note of the switches, which shows again once
    // `reading()` is false.
    if (m_parts.reindexer.reading())
        return L10n::translate(u"正在读取菜单栏项目…"_s);
    return m_parts.advanced.indexingNote().value_or(QString());
}

} // namespace Pellmora

#include "moc_AdvancedPresenter.cpp"
