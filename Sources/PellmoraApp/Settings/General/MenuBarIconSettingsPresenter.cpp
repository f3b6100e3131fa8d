/*
 * Offers the styles of the status item as a menu, and warns when hiding the icon would leave no
 * way to reveal hidden items. Built-in pictures come from the `m_icons` cache, the user's own from
 * `CustomIcon`, which is followed so that a new image reaches the menu.
 */
#include <PellmoraApp/Settings/General/MenuBarIconSettingsPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/StatusItem/CustomIcon.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

#include <QImageReader>

namespace Pellmora {

namespace {

QString name(MenuBarIconStyle style)
{
    using enum MenuBarIconStyle;
    switch (style) {
    case ellipsis: return u"更多"_s;
    case waistcoat: return u"马甲"_s;
    case morae: return u"Pellmora"_s;
    case bowtie: return u"领结"_s;
    case glasses: return u"眼镜"_s;
    case star: return u"星形"_s;
    case box: return u"方框"_s;
    case lines: return u"三条线"_s;
    case dot: return u"圆点"_s;
    case chevron: return u"箭头"_s;
    case custom: return u"自选图片"_s;
    }
    // The switch has no default, so a new style needs a case here; falling through to this line is
    // undefined behaviour.
    std::unreachable();
}

QStringList imagePatterns()
{
    QStringList patterns;
    // Turns each format that Qt can read into a file pattern: `png` becomes `*.png`.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(u"*."_s + QString::fromLatin1(format));
    return patterns;
}

} // namespace

MenuBarIconSettingsPresenter::MenuBarIconSettingsPresenter(AppDocument& document, CustomIcon& customIcon)
    : PagePresenter(document)
    , m_customIcon(customIcon)
{
    follow(customIcon);
}

ViewRecord MenuBarIconSettingsPresenter::describe() const
{
    // Built on the first call and shared by later ones, as the list does not depend on the
    // presenter.
    static const QStringList patterns = imagePatterns();
    return {
        {"hideBlockedReason",
         textIf(iconIsOnlyWayToReveal(), u"先开启一种唤出方式，或设置能显示隐藏项目的快捷键，才能隐藏图标。"_s)},
        {"styleName", L10n::translate(name(preferences().menuBarIcon.style))},
        {"styleMenu", styleMenu()},
        {"imagePatterns", patterns},
    };
}

QVariantList MenuBarIconSettingsPresenter::styleMenu() const
{
    QVariantList entries;
    for (const MenuBarIconStyle style : allCases<MenuBarIconStyle>()) {
        const bool isCustom = style == MenuBarIconStyle::custom;
        const QImage picture = isCustom ? m_customIcon.image() : m_icons.picture(style);
        // The custom style is left out until there is an image for it, so the menu offers no empty
        // entry.
        if (!picture.isNull()) {
            entries.append(ViewRecord{{"value", rawValue(style)},
                                      {"title", L10n::translate(name(style))},
                                      {"image", picture},
                                      {"isTemplate", !isCustom}});
        }
    }
    entries.append(ViewRecord{{"separator", true}});
    // This value is a command rather than a style, and the preview disables it.
    entries.append(ViewRecord{
        {"value", u"chooseImage"_s}, {"title", L10n::translate(u"选择图片…"_s)}, {"enabled", !document().isPreview()}});
    return entries;
}

bool MenuBarIconSettingsPresenter::iconIsOnlyWayToReveal() const
{
    AppPreferences withoutIcon = preferences();
    // Hides the icon in a copy and asks whether a way remains. `exchange` returns the old
    // visibility, so an icon that is already hidden gives false. A visible icon with no other way
    // gives true, and the page shows the reason.
    return std::exchange(withoutIcon.menuBarIcon.visible, false) && !withoutIcon.leavesWayToReveal();
}

void MenuBarIconSettingsPresenter::chooseImage(const QString& path)
{
    m_customIcon.choose(path);
}

} // namespace Pellmora

#include "moc_MenuBarIconSettingsPresenter.cpp"
