/*
 * Holds the fixed table of settings pages, from which the window builds its sidebar and finds the
 * view of each page.
 */
#include <PellmoraApp/Settings/SettingsPages.h>

#include <PellmoraFoundation/Literals.h>

#include <vector>

namespace Pellmora {

std::span<const SettingsPageEntry> settingsPages()
{
    // Built on the first call and never changed afterwards, so spans and pointers into it stay
    // valid; SettingsWindowPresenter keeps such pointers and does arithmetic on them. The rows
    // must keep the order of the SettingsPage enum, because the sidebar's groups are cut by that
    // order.
    static const std::vector<SettingsPageEntry> pages = {
        {SettingsPage::general, u"通用"_s, u"gearshape.fill"_s, u"gray"_s, u"GeneralPage"_s},
        {SettingsPage::layout, u"菜单栏布局"_s, u"inset.filled.topthird.square"_s, u"blue"_s, u"LayoutPage"_s},
        {SettingsPage::appearance, u"菜单栏外观"_s, u"paintbrush.fill"_s, u"pink"_s, u"AppearancePage"_s},
        {SettingsPage::hotkeys, u"热键"_s, u"command.square.fill"_s, u"indigo"_s, u"HotkeysPage"_s},
        {SettingsPage::presets, u"预设"_s, u"dock.arrow.up.rectangle"_s, u"orange"_s, u"PresetsPage"_s},
        {SettingsPage::triggers, u"触发器"_s, u"bolt.fill"_s, u"yellow"_s, u"TriggersPage"_s},
        {SettingsPage::widgets, u"小组件"_s, u"shippingbox.fill"_s, u"purple"_s, u"WidgetsPage"_s},
        {SettingsPage::advanced, u"高级"_s, u"gearshape.2.fill"_s, u"gray"_s, u"AdvancedPage"_s},
        {SettingsPage::permissions, u"权限"_s, u"lock.shield.fill"_s, u"green"_s, u"PermissionsPage"_s},
        {SettingsPage::about, u"关于"_s, u"info.circle.fill"_s, u"teal"_s, u"AboutPage"_s},
    };
    return pages;
}

} // namespace Pellmora
