#include <PellmoraApp/Settings/SettingsPages.h>

#include <PellmoraApp/About/AboutPresenter.h>
#include <PellmoraApp/Layout/Page/LayoutPagePresenter.h>
#include <PellmoraApp/Presets/Page/PresetsPresenter.h>
#include <PellmoraApp/Settings/Advanced/AdvancedPresenter.h>
#include <PellmoraApp/Settings/Appearance/AppearancePresenter.h>
#include <PellmoraApp/Settings/General/GeneralPresenter.h>
#include <PellmoraApp/Settings/Hotkeys/HotkeysPresenter.h>
#include <PellmoraApp/Settings/Permissions/PermissionsPresenter.h>
#include <PellmoraApp/Triggers/Page/TriggersPresenter.h>
#include <PellmoraApp/Widgets/Page/WidgetsPresenter.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

namespace {

template <typename P>
std::unique_ptr<PagePresenter> make(const SettingsContext& context)
{
    if constexpr (std::constructible_from<P, const SettingsContext&>)
        return std::make_unique<P>(context);
    else
        return std::make_unique<P>(context.model);
}

} // namespace

std::span<const SettingsPageEntry> settingsPages()
{
    static const std::vector<SettingsPageEntry> pages = {
        {SettingsPage::general, u"通用"_s, u"gearshape.fill"_s, u"gray"_s, u"GeneralPage"_s, make<GeneralPresenter>},
        {SettingsPage::layout, u"菜单栏布局"_s, u"inset.filled.topthird.square"_s, u"blue"_s, u"LayoutPage"_s,
         make<LayoutPagePresenter>},
        {SettingsPage::appearance, u"菜单栏外观"_s, u"paintbrush.fill"_s, u"pink"_s, u"AppearancePage"_s,
         make<AppearancePresenter>},
        {SettingsPage::hotkeys, u"热键"_s, u"command.square.fill"_s, u"indigo"_s, u"HotkeysPage"_s,
         make<HotkeysPresenter>},
        {SettingsPage::presets, u"预设"_s, u"dock.arrow.up.rectangle"_s, u"orange"_s, u"PresetsPage"_s,
         make<PresetsPresenter>},
        {SettingsPage::triggers, u"触发器"_s, u"bolt.fill"_s, u"yellow"_s, u"TriggersPage"_s, make<TriggersPresenter>},
        {SettingsPage::widgets, u"小组件"_s, u"shippingbox.fill"_s, u"purple"_s, u"WidgetsPage"_s,
         make<WidgetsPresenter>},
        {SettingsPage::advanced, u"高级"_s, u"gearshape.2.fill"_s, u"gray"_s, u"AdvancedPage"_s,
         make<AdvancedPresenter>},
        {SettingsPage::permissions, u"权限"_s, u"lock.shield.fill"_s, u"green"_s, u"PermissionsPage"_s,
         make<PermissionsPresenter>},
        {SettingsPage::about, u"关于"_s, u"info.circle.fill"_s, u"teal"_s, u"AboutPage"_s, make<AboutPresenter>},
    };
    return pages;
}

} // namespace Pellmora
