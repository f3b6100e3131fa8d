/*
 * Describes and edits the menu bar style of one scheme, chosen by `m_editing`. `describe()` hands
 * the colours out under role names, and `setColor()` takes such a name back, so both go through
 * `editableColors()` and cannot disagree about the roles. Changing the scheme touches only this
 * presenter, while a colour is written through the document's `editPreferences()`.
 */
#include <PellmoraApp/Settings/Appearance/AppearancePresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Settings/SliderScale.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraPlatform/Appearance/AppearancePainting.h>
#include <PellmoraPlatform/Appearance/MenuBarAppearanceOverlay.h>

namespace Pellmora {

namespace {

/// The colours of a style that the page offers. Of a gradient these are only its ends.
std::map<QString, AppearanceColor*> editableColors(MenuBarAppearanceStyle& style)
{
    // Must come before the pointers are taken: assigning the stops later could leave them
    // dangling. `front()` and `back()` also need at least one stop.
    style.gradientStops = MenuBarAppearanceStyle::normalized(style.gradientStops);
    return {{u"solid"_s, &style.solidColor},
            {u"gradientStart"_s, &style.gradientStops.front().color},
            {u"gradientEnd"_s, &style.gradientStops.back().color},
            {u"shadowColor"_s, &style.shadowColor},
            {u"borderColor"_s, &style.borderColor}};
}

// Takes a copy, because `editableColors()` normalizes the stops of its argument and returns
// pointers into it. The stored preferences stay as they are.
ViewRecord describeColors(MenuBarAppearanceStyle style)
{
    ViewRecord colors;
    for (const auto& [role, color] : editableColors(style))
        colors.insert(role, AppearancePainting::color(*color));
    return colors;
}

} // namespace

// `m_editing` gets its first value from `systemScheme()`, which reads `m_theme`, so `m_theme` must
// stay declared before it.
AppearancePresenter::AppearancePresenter(AppDocument& document, const DesktopTheme& theme)
    : PagePresenter(document)
    , m_theme(theme)
{
    follow(theme);
}

ViewRecord AppearancePresenter::describe() const
{
    const MenuBarAppearanceStyle& style = preferences().menuBarAppearance.style(m_editing);
    const QString borderWidth = QString::number(style.borderWidth, 'f', 1) + u" pt"_s;
    return {
        {"editing", rawValue(m_editing)},
        {"hiddenSchemeNote", L10n::translate(hiddenSchemeNote())},
        {"stylePath", editsDarkStyle() ? u"menuBarAppearance.dark"_s : u"menuBarAppearance.light"_s},
        {"colors", describeColors(style)},
        {"borderWidth",
         sliderScale(MenuBarAppearanceStyle::borderWidthRange, MenuBarAppearanceStyle::borderWidthStep, borderWidth)},
    };
}

MenuBarAppearanceScheme AppearancePresenter::systemScheme() const
{
    return MenuBarAppearanceOverlay::systemScheme(m_theme);
}

bool AppearancePresenter::editsDarkStyle() const
{
    // With `followsSystemAppearance` off, this is false even while `m_editing` is dark, and edits
    // go to the light style.
    return preferences().menuBarAppearance.followsSystemAppearance && m_editing == MenuBarAppearanceScheme::dark;
}

QString AppearancePresenter::hiddenSchemeNote() const
{
    if (m_editing == systemScheme())
        return {};
    return m_editing == MenuBarAppearanceScheme::light
               ? u"系统现在是深色外观，浅色这一套要等系统切到浅色后才会显示。"_s
               : u"系统现在是浅色外观，深色这一套要等系统切到深色后才会显示。"_s;
}

void AppearancePresenter::setEditing(const QString& scheme)
{
    // A text that names no scheme keeps the current one.
    m_editing = fromRawValue<MenuBarAppearanceScheme>(scheme).value_or(m_editing);
    refresh();
}

void AppearancePresenter::setColor(const QString& role, const QColor& color)
{
    document().editPreferences([&](AppPreferences& edited) {
        MenuBarAppearanceConfiguration& appearance = edited.menuBarAppearance;
        const auto colors = editableColors(editsDarkStyle() ? appearance.dark : appearance.light);
        // An unknown role or an invalid colour sets nothing, though the gradient stops are
        // normalized by then.
        if (const auto found = colors.find(role); found != colors.end() && color.isValid())
            *found->second = {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    });
}

} // namespace Pellmora

#include "moc_AppearancePresenter.cpp"
