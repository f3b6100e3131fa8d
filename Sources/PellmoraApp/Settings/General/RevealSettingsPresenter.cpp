/*
 * Describes the hover delay slider and the trouble with reveal gestures. It follows the
 * `RevealModel`, so that a new error or issue reaches the page without a change of preferences.
 */
#include <PellmoraApp/Settings/General/RevealSettingsPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraApp/Settings/SliderScale.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

RevealSettingsPresenter::RevealSettingsPresenter(AppDocument& document, const RevealModel& reveal)
    : PagePresenter(document)
    , m_reveal(reveal)
{
    follow(reveal);
}

ViewRecord RevealSettingsPresenter::describe() const
{
    const RevealModel& reveal = m_reveal;
    // An error of the monitor silences the last issue: with both present, `monitorError` has text
    // and `issue` is empty.
    const bool showsIssue = reveal.lastIssue() && !reveal.monitorError();
    return {
        {"hoverDelay", sliderScale(RevealPreferences::hoverDelayRange, RevealPreferences::hoverDelayStep,
                                   L10n::seconds(preferences().reveal.hoverDelay))},
        {"monitorError", reveal.monitorError().value_or(QString())},
        {"issue", showsIssue ? L10n::format(u"上次手势没有生效：%@"_s, *reveal.lastIssue()) : QString()},
    };
}

} // namespace Pellmora

#include "moc_RevealSettingsPresenter.cpp"
