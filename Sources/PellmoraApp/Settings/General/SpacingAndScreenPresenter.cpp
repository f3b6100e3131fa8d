/*
 * Describes the spacing of status items, the hiding on inactive displays and the rule for wide
 * screens. A note from the spacing or surfaces object replaces the general explanation, which
 * shows when there is none. Connected screens become marks that accompany the width slider, so the
 * user can compare the threshold with real widths.
 */
#include <PellmoraApp/Settings/General/SpacingAndScreenPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Reveal/MenuBarSurfaces.h>
#include <PellmoraApp/Settings/SliderScale.h>
#include <PellmoraApp/StatusItem/ItemSpacing.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraFoundation/Literals.h>

#include <QLocale>

namespace Pellmora {

namespace {

// The value the page shows when the spacing preference gives no points of its own.
constexpr int systemSpacing = 16;

QString widthText(double width)
{
    // Rounded first, so that no fraction shows: 1727.6 reads as 1,728 pt in an English locale.
    return QLocale().toString(qRound(width)) + u" pt"_s;
}

ViewRecord screenMark(const Screen& screen)
{
    const double width = screen.frame.width();
    return {{"position", ScreenPreferences::position(width)},
            {"tip", L10n::format(u"已连接的屏幕：%@"_s, widthText(width))}};
}

} // namespace

SpacingAndScreenPresenter::SpacingAndScreenPresenter(AppDocument& document, Parts parts)
    : PagePresenter(document)
    , m_parts(parts)
{
    follow(parts.screens, parts.spacing, parts.surfaces);
}

ViewRecord SpacingAndScreenPresenter::describe() const
{
    const QString spacingNote = L10n::translate(u"对所有应用的菜单栏项目生效，重新登录后完全生效。"_s);
    const QString hidingNote = L10n::translate(u"连接多个显示器时才有作用：只在活动显示器的菜单栏上显示项目。"_s);
    return {
        {"spacingPoints", points(preferences().spacing).value_or(systemSpacing)},
        {"spacingNote", m_parts.spacing.spacingNote().value_or(spacingNote)},
        {"inactiveHidingNote", m_parts.surfaces.inactiveHidingNote().value_or(hidingNote)},
        {"wideScreenNote", wideScreenNote()},
        {"width", sliderScale(ScreenPreferences::widthRange, ScreenPreferences::widthStep,
                              widthText(preferences().screens.wideScreenWidth))},
        {"screenMarks", viewRecords(m_parts.screens.all(), screenMark)},
    };
}

QString SpacingAndScreenPresenter::wideScreenNote() const
{
    const ScreenPreferences& rules = preferences().screens;
    const std::optional<Screen> primary = m_parts.screens.primary();
    // The note appears only when the rule is on, a primary screen exists and that screen does not
    // meet the rule.
    if (!rules.keepHiddenShownOnWideScreens || !primary || rules.keepsHiddenShown(primary->frame.width()))
        return {};
    return L10n::format(u"主屏宽 %@，没有超过设定宽度，这条规则现在不起作用。"_s, widthText(primary->frame.width()));
}

} // namespace Pellmora

#include "moc_SpacingAndScreenPresenter.cpp"
