/*
 * Works through the settings pages in an app rig whose system parts, such as the theme, the login
 * item and the permissions, are set by the tests. Controls are used through a view driver, by
 * click or by key, and the results are read from the model, the stored settings or the rig's
 * records. The table-driven tests use every listed control, restart the app and only then check
 * that all the values lasted. The others follow what a page offers, shows or hides as the state
 * around it changes. Several tests also take a picture of a page on the way.
 */
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/StatusItem/CustomIcon.h>
#include <PellmoraApp/StatusItem/ItemSpacing.h>
#include <PellmoraCore/Localization/L10n.h>
#include <Support/App/SettingsRig.h>
#include <Support/Foundation/Await.h>
#include <Support/Views/Gallery.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QWindow>

namespace Pellmora::Testing {
namespace {

using testing::Contains;
using testing::Not;

class SettingsPages : public testing::Test, public SettingsRig {
protected:
    // One row of a table: the control to use, the preference it writes and the value expected
    // afterwards. That value must differ from the one held before the control is used.
    struct Control {
        const char* name;
        const char* preference;
        QVariant value;
        std::optional<Qt::Key> key{}; ///< Pressed on the control in place of a click.
    };

    SettingsPages() { app.start(); }

    /// Uses each control in turn, and expects all of them to have lasted through a restart.
    void expectWritten(SettingsPage page, const std::vector<Control>& controls)
    {
        // The controls are used in the order given, so a control that enables another must come
        // before it in the list.
        const ViewDriver view = open(page);
        for (const Control& control : controls) {
            const QString name = QString::fromUtf8(control.name);
            // Without this check, a control that does nothing would pass whenever its preference
            // already held the expected value.
            EXPECT_NE(valueOf(control), control.value) << control.name;
            if (control.key) {
                view.tabTo(name);
                view.press(*control.key);
            } else {
                view.click(name);
            }
            app.finishOperations();
        }
        // The values are read only after the restart and after all controls were used. This
        // catches a value that was never saved, and also a control that undid what an earlier one
        // wrote.
        close();
        app.start();
        for (const Control& control : controls)
            EXPECT_EQ(valueOf(control), control.value) << control.name;
    }

    QVariant valueOf(const Control& control) const { return model().preference(QString::fromUtf8(control.preference)); }

    /// The whole page in one picture.
    void captureWhole(SettingsPage page, const QString& name)
    {
        const ViewDriver view = open(page);
        view.settle();
        const int toolbarHeight = 46;
        // The window grows to the height of the page's content plus the toolbar, so that nothing
        // is left to scroll: content of 900 gives a window of 946.
        const int height = view.property(u"settings.page."_s + rawValue(page), "contentHeight").toInt();
        view.host().window().resize(view.host().window().width(), height + toolbarHeight);
        // Lets the resize reach the page before the picture is taken.
        QCoreApplication::processEvents();
        Gallery::capture(view, name);
    }
};

TEST_F(SettingsPages, GeneralControlsWriteTheirPreferences)
{
    // The ways to reveal hidden items come before the icon's switch, which is disabled while
    // nothing else reveals them. A slider's value depends on its key: End takes the hover delay to
    // 1.0, and a single step to the right takes the wide screen's width to 3250.
    expectWritten(SettingsPage::general,
                  {
                      {"general.layoutMode.live", "layoutMode", "live"},
                      {"general.clickEmptySpace", "reveal.clickEmptySpace", true},
                      {"general.scroll", "reveal.scroll", true},
                      {"general.hover", "reveal.hover", true},
                      {"general.hoverDelay", "reveal.hoverDelay", 1.0, Qt::Key_End},
                      {"general.shiftClickShowsAll", "reveal.shiftClickShowsAll", true},
                      {"general.bar.useBar", "bar.useBar", true},
                      {"general.bar.notchOnly", "bar.notchOnly", true},
                      {"general.autoRehide", "reveal.autoRehide", false},
                      {"general.bar.optionClick.allHidden", "bar.optionClickScope", "allHidden"},
                      {"general.bar.showOnRight", "bar.showOnRightWhenTight", false},
                      {"general.iconVisible", "menuBarIcon.visible", false},
                      {"general.divider", "menuBarIcon.showsDivider", true},
                      {"general.inactiveMenuBar", "screens.hideOnInactiveMenuBars", true},
                      {"general.wideScreen", "screens.keepHiddenShownOnWideScreens", true},
                      {"general.wideScreenWidth", "screens.wideScreenWidth", 3250.0, Qt::Key_Right},
                      {"general.appearance.dark", "appearance", "dark"},
                  });
}

TEST_F(SettingsPages, AdvancedControlsWriteTheirPreferences)
{
    captureWhole(SettingsPage::advanced, u"settings-advanced"_s);
    // Disabled at first. In the table below, "always" for hiding shown items is chosen just before
    // this control is clicked, so that it can be used by then.
    EXPECT_FALSE(open(SettingsPage::advanced).item(u"advanced.keepsShownItemsRightOfIcon"_s).isEnabled());
    expectWritten(
        SettingsPage::advanced,
        {
            {"advanced.hidesApplicationMenus", "advanced.hidesApplicationMenus", false},
            {"advanced.indexing", "advanced.indexing", false},
            {"advanced.hideShownItems.always", "advanced.hideShownItems", "always"},
            {"advanced.keepsShownItemsRightOfIcon", "advanced.keepsShownItemsRightOfIcon", true},
            {"advanced.reducesEnergyOnBattery", "advanced.reducesEnergyOnBattery", true},
            {"advanced.temporaryShowDuration", "advanced.temporaryShowDuration", 30.0, Qt::Key_End},
            {"advanced.hidesNotifications", "advanced.hidesNotifications", true},
            {"advanced.suppressesClicksDuringMoves", "advanced.suppressesClicksDuringMoves", false},
            {"advanced.disablesPausing", "advanced.disablesPausing", false},
            {"advanced.showsAllSectionsWhenCommandDragging", "advanced.showsAllSectionsWhenCommandDragging", false},
        });
}

TEST_F(SettingsPages, AppearanceControlsWriteTheStyleOfTheSystemsScheme)
{
    // Set before the page is opened, so the same controls write under the dark style's keys.
    app.bar.desktop.theme.setDark(true);
    expectWritten(SettingsPage::appearance,
                  {
                      {"appearance.tint.gradient", "menuBarAppearance.dark.tintMode", "gradient"},
                      {"appearance.shadow", "menuBarAppearance.dark.shadowEnabled", true},
                      {"appearance.borderWidth", "menuBarAppearance.dark.borderWidth", 0.5, Qt::Key_Right},
                      {"appearance.shape.split", "menuBarAppearance.dark.shapeMode", "split"},
                      {"appearance.leadingCap.square", "menuBarAppearance.dark.leadingCap", "square"},
                      {"appearance.trailingCap.square", "menuBarAppearance.dark.trailingCap", "square"},
                      {"appearance.inset", "menuBarAppearance.dark.inset", true},
                  });
    // Edits to the dark style must leave the light one at its defaults.
    EXPECT_EQ(model().appliedPreferences().menuBarAppearance.light, MenuBarAppearanceStyle());
    captureWhole(SettingsPage::appearance, u"settings-appearance"_s);
    // Kept for the end because it makes both schemes share one style, after which edits no longer
    // go to the dark one.
    expectWritten(SettingsPage::appearance,
                  {{"appearance.followsSystem", "menuBarAppearance.followsSystemAppearance", false}});
}

TEST_F(SettingsPages, AppearanceEditsTheChosenSchemeUntilBothShareOneStyle)
{
    // The note says that the system is light now and that the dark style shows only once the
    // system turns dark. It belongs on the page only while the edited scheme is not the one in
    // effect.
    const QString note = L10n::translate(u"系统现在是浅色外观，深色这一套要等系统切到深色后才会显示。"_s);
    const ViewDriver view = open(SettingsPage::appearance);
    view.click(u"appearance.editing.dark"_s);
    EXPECT_THAT(view.texts(), Contains(note));
    app.bar.desktop.theme.setDark(true);
    EXPECT_THAT(view.texts(), Not(Contains(note)));

    view.click(u"appearance.tint.gradient"_s);
    // Copied after the gradient was chosen, so the dark tint mode is already in it. The edits that
    // follow are added by hand, and whatever they should not touch is compared too.
    MenuBarAppearanceConfiguration expected = model().appliedPreferences().menuBarAppearance;
    // Invokes the well's request directly with red, in place of going through the colour picker.
    // The right-hand well stands for the last stop of the gradient.
    QMetaObject::invokeMethod(&view.item(u"appearance.gradientEnd"_s), "requested", Q_ARG(QColor, Qt::red));
    expected.dark.gradientStops.back().color = {.red = 1};

    view.click(u"appearance.followsSystem"_s);
    // With one shared style there is no scheme to choose, and the style now on the page is the
    // light one, which has no gradient and so no well for its end.
    EXPECT_FALSE(view.has(u"appearance.editing"_s) || view.has(u"appearance.gradientEnd"_s));
    view.click(u"appearance.tint.solid"_s);
    expected.followsSystemAppearance = false;
    // The solid tint goes to the light style although the system is dark, and the dark style keeps
    // its gradient with the red end.
    expected.light.tintMode = MenuBarTintMode::solid;
    // Compares with what was stored, not with the model, so an edit that was applied but not saved
    // fails here.
    EXPECT_EQ(app.stored()->preferences.menuBarAppearance, expected);
}

TEST_F(SettingsPages, GeneralShowsTheLoginItemAsTheSystemHasIt)
{
    // Makes the rig refuse the change, so the switch has to stay off although it was clicked.
    app.loginItem.refusal = u"Read-only file system"_s;
    const ViewDriver view = open(SettingsPage::general);
    view.click(u"general.launchAtLogin"_s);
    EXPECT_FALSE(view.property(u"general.launchAtLogin"_s, "on").toBool());
    // The refusal put up an error, which is dismissed before the page is used further.
    view.click(u"settings.error.dismiss"_s);

    // The status changes behind the page's back, so the test goes to another page and returns
    // before it looks again. A login item that awaits approval counts as on, and the page offers
    // the way to the system's settings.
    app.loginItem.current = LoginItemStatus::requiresApproval;
    open(SettingsPage::advanced).settle();
    open(SettingsPage::general).click(u"general.openLoginItems"_s);
    EXPECT_EQ(app.loginItem.settingsOpened, 1);
    EXPECT_TRUE(view.property(u"general.launchAtLogin"_s, "on").toBool());
}

TEST_F(SettingsPages, GeneralOffersIconStylesSpacingAndPause)
{
    const ViewDriver view = open(SettingsPage::general);
    // Hiding the icon now would leave no way to bring hidden items back, so the switch is disabled
    // and the page says what to turn on first.
    EXPECT_FALSE(view.item(u"general.iconVisible"_s).isEnabled()) << "Nothing else reveals hidden items";
    EXPECT_THAT(view.texts(),
                Contains(L10n::translate(u"先开启一种唤出方式，或设置能显示隐藏项目的快捷键，才能隐藏图标。"_s)));
    view.click(u"general.iconStyle"_s);
    Gallery::capture(view, u"settings-icon-styles"_s);
    EXPECT_FALSE(
        view.property(u"general.iconStyle.star"_s, "entry").toMap().value(u"image"_s).value<QImage>().isNull());
    // No picture has been chosen yet, so the menu has no entry for one.
    EXPECT_FALSE(view.has(u"general.iconStyle.custom"_s));
    view.click(u"general.iconStyle.star"_s);
    EXPECT_EQ(model().appliedPreferences().menuBarIcon.style, MenuBarIconStyle::star);

    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString path = model().supportFolder() + u"/chosen.png"_s;
    ASSERT_TRUE(picture.save(path));
    model().customIcon().choose(path);
    EXPECT_EQ(view.property(u"general.iconStyle"_s, "title"), L10n::translate(u"自选图片"_s));
    // A chosen picture keeps its own colours, where a template would be recoloured to suit the
    // bar.
    EXPECT_FALSE(view.property(u"general.iconStyle"_s, "imageIsTemplate").toBool());

    view.choose(u"general.spacing"_s, u"smaller"_s);
    EXPECT_EQ(model().spacing().spacingInEffect(), 4);
    view.click(u"general.pauseToggle"_s);
    EXPECT_TRUE(model().admission().paused());
    captureWhole(SettingsPage::general, u"settings-general"_s);

    // The spacing lasts; a pause lasts only for this run.
    close();
    app.start();
    EXPECT_EQ(model().spacing().spacingInEffect(), 4);
    EXPECT_EQ(open(SettingsPage::general).property(u"general.spacing"_s, "value"), u"smaller"_s);
    EXPECT_FALSE(model().admission().paused());
}

TEST_F(SettingsPages, PermissionsAskOnlyOnAClickAndFollowTheAnswer)
{
    FakePermissions& permissions = app.bar.desktop.permissions;
    // Set before the page opens, so that it starts with these four missing.
    permissions.denied = {Permission::accessibility, Permission::eventListening, Permission::screenCapture,
                          Permission::automation};
    captureWhole(SettingsPage::permissions, u"settings-permissions-missing"_s);
    // Showing the page must not ask for anything by itself.
    EXPECT_TRUE(permissions.requests.isEmpty());

    const ViewDriver view = open(SettingsPage::permissions);
    for (const QString& name : {u"accessibility"_s, u"events"_s, u"location"_s})
        view.click(u"permissions.%1.request"_s.arg(name));
    // The keyboard reaches every button too.
    view.tabTo(u"permissions.screenCapture.request"_s);
    view.press(Qt::Key_Space);
    view.tabTo(u"permissions.automation.openSettings"_s);
    view.press(Qt::Key_Space);
    // The order counts: two requests from the clicks, then the one made with the space key.
    // Automation is missing here because its button opens the system's settings instead of asking.
    EXPECT_EQ(permissions.requests,
              QList({Permission::accessibility, Permission::eventListening, Permission::screenCapture}));
    EXPECT_THAT(permissions.openedSettings, Contains(Permission::automation));

    // The answer changes outside the app, and the page is told to look again. With nothing denied,
    // no button to open the system's settings may remain, and the discovery model must count as
    // trusted too.
    permissions.denied.clear();
    view.click(u"permissions.recheck"_s);
    EXPECT_THAT(view.texts(), Not(Contains(L10n::translate(u"打开系统设置"_s))));
    EXPECT_TRUE(model().discovery().trusted());
}

} // namespace
} // namespace Pellmora::Testing
