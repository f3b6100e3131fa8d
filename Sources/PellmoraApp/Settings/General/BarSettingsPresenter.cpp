/*
 * Supplies the icon picture and two notes for the section about the secondary bar. It follows the
 * screens and the status item actions, since the notch note depends on both as well as on the
 * preferences.
 */
#include <PellmoraApp/Settings/General/BarSettingsPresenter.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

BarSettingsPresenter::BarSettingsPresenter(AppDocument& document, const Screens& screens,
                                           const StatusItemActions& statusActions)
    : PagePresenter(document)
    , m_screens(screens)
    , m_statusActions(statusActions)
{
    follow(screens, statusActions);
}

ViewRecord BarSettingsPresenter::describe() const
{
    // `custom` is swapped for `morae` before the lookup, so `m_icons` is not asked to draw it
    // here.
    const MenuBarIconStyle style = preferences().menuBarIcon.style;
    return {
        {"icon", m_icons.picture(style == MenuBarIconStyle::custom ? MenuBarIconStyle::morae : style)},
        {"notchNote", textIf(notchRuleLeavesBarUnused(),
                             u"现在连接的屏幕都没有刘海，唤出仍在菜单栏里展开。要在这些屏幕上用栏，请关闭此项。"_s)},
        {"notchUnavailableReason",
         textIf(!preferences().bar.useBar, u"开启“使用 Pellmora 栏显示隐藏项目”后可调整。"_s)},
    };
}

bool BarSettingsPresenter::notchRuleLeavesBarUnused() const
{
    const auto hasNotch = [](const Screen& screen) { return screen.notch().has_value(); };
    const BarPreferences& bar = preferences().bar;
    // One screen with a notch, or overflowing sections, is enough to drop the note. With no
    // screens at all, `none_of` is true.
    return bar.useBar && bar.notchOnly && std::ranges::none_of(m_screens.all(), hasNotch)
           && !m_statusActions.sectionsOverflow();
}

} // namespace Pellmora

#include "moc_BarSettingsPresenter.cpp"
