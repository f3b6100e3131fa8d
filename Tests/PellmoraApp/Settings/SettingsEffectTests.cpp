/*
 * Tries controls of the settings window, and recorded shortcuts, on the running application over a
 * fake desktop. A row of the table names the control, the controls it depends on and a Scene
 * method that asks a yes-or-no question of the menu bar. The test expects no before the control is
 * used and yes afterwards, so a control that does nothing fails, and so does one whose effect was
 * there already. Scene keeps the desktop and the clock between the steps, which is why tidy() has
 * to undo what the first question revealed before the second is asked.
 */
#include <PellmoraApp/Arrangement/ArrangingNotice.h>
#include <PellmoraApp/Arrangement/MenuBarStartup.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <PellmoraApp/Health/SystemLoadMonitor.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Reveal/MenuCover.h>
#include <PellmoraApp/Search/MenuBarSearchPanel.h>
#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Shell/StatusItemParts.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraApp/StatusItem/StatusItemController.h>
#include <PellmoraDesktop/Input/KeyCodes.h>
#include <Support/App/FakePanels.h>
#include <Support/App/SettingsRig.h>
#include <Support/Foundation/Await.h>
#include <Support/Platform/FakePowerSupply.h>
#include <Support/Views/ControlUse.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

using enum InputEventType;

/// The computer on which a control is tried: its main screen, and what else it has.
struct Desk {
    // Beyond the default wide-screen width, but not beyond the largest one that can be set.
    static constexpr double wide = 3840;
    static constexpr double roomy = 1440;
    static constexpr double crowded = 700; ///< A screen on which revealed items run into the menus.
    static constexpr double notched = 1000; ///< With a notch of 200, no shown item leaves room right of it.

    double width = roomy;
    double notchWidth = 0;
    bool secondScreen = false; ///< One more, right of the main one.
    bool dark = false;
    bool onBattery = false;
};

/// The settings window beside a bar with our icon, "mail" hidden and "chat" shown, under an editor's menus.
/// Each question is answered by using the bar as a person would.
class Scene : public SettingsRig {
public:
    // What the application is given for its launch, from the power supply to the stored
    // configuration and the load reader, has to be in place before app.start().
    explicit Scene(const Desk& desk)
    {
        QList<Screen> screens{FakeScreens::screen(1, {0, 0, desk.width, 900}, desk.notchWidth)};
        if (desk.secondScreen)
            screens.append(FakeScreens::screen(2, {desk.width, 0, Desk::roomy, 900}));
        m_desktop.screens.setScreens(screens);
        m_desktop.theme.setDark(desk.dark);
        app.hidesOnInactiveBarsForReal = true;
        if (desk.onBattery)
            app.powerSupply = std::make_unique<FakePowerSupply>(app.bar.clock, true);
        m_desktop.applications.launch(editor, u"org.example.editor"_s, u"Editor"_s);
        m_desktop.applications.setFrontmost(editor);
        m_mail = &app.bar.add(u"org.example.mail"_s, u"mail"_s, itemLength);
        m_chat = &app.bar.add(u"org.example.chat"_s, u"chat"_s, itemLength);

        Configuration configuration;
        configuration.preferences.onboardingCompleted = true;
        for (int number = 1; number <= 12; ++number)
            m_crowd.append(u"crowd%1"_s.arg(number));
        configuration.entries = {AppRig::entry(u"org.example.mail"_s, u"mail"_s, ItemRegion::hidden),
                                 AppRig::entry(u"org.example.chat"_s, u"chat"_s, ItemRegion::visible)};
        // The newcomers and the crowd get saved entries but no item on the bar yet, so that they
        // can arrive later as items the application already knows.
        for (const QString& name : m_newcomers + m_crowd)
            configuration.entries.push_back(AppRig::entry(u"org.example."_s + name, name, ItemRegion::alwaysHidden));
        app.store(configuration);
        app.readSystemLoad = [this] { return readLoad(); };
        m_icon.emplace(StatusItemParts::icon(app.start()), m_shell.commands());
        // Lets the first arrangement finish, so that later questions see a bar at rest.
        pass(10s);
        m_firstPicture = iconPicture();
    }

    void use(const std::vector<ControlUse>& uses)
    {
        // The window stays open from one control to the next, and the ten seconds let the bar
        // follow each change before it is judged.
        for (const ControlUse& use : uses) {
            const ViewDriver view = open(*fromRawValue<SettingsPage>(use.page()));
            use.on(view);
            pass(10s);
        }
        close();
    }

    /// Records Control-K for the action on the Hotkeys page.
    void record(const QString& action)
    {
        const ViewDriver view = open(SettingsPage::hotkeys);
        // The row's button takes the focus and Space starts the recorder, which must have the
        // focus itself before the keys arrive.
        view.tabTo(u"hotkey.record."_s + action);
        view.press(Qt::Key_Space);
        EXPECT_TRUE(eventually([&] { return view.focused() == u"hotkey.recorder"_s; }));
        // Built by hand to carry the native key code, for the same key that pressShortcut() later
        // sends through the hotkey backend.
        QKeyEvent event(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier, *KeyCodes::toX11(controlK.keyCode), 0, 0);
        QGuiApplication::sendEvent(&view.host().window(), &event);
        view.settle();
        close();
        pass(10s); // Shortcuts act again once the keys are up.
    }

    void pressShortcut()
    {
        // Goes through the backend, not through the settings window, as a shortcut pressed in
        // another application would.
        app.hotkeyBackend.press(controlK);
        pass(10s);
    }

    /// Takes back whatever a question revealed.
    void tidy()
    {
        // The pointer leaves the bar first, so that hovering does not open the section again.
        m_desktop.userDoes({.type = mouseMoved, .location = elsewhere});
        model().statusActions().dismissSecondaryBar();
        model().sectionCommands().performSection(SectionCommand::collapse);
        pass(10s);
    }

    bool clickReveals()
    {
        click(emptyBar);
        return isRevealed();
    }

    bool scrollReveals()
    {
        act({.type = scrollWheel, .location = emptyBar, .scrollLines = -3});
        return isRevealed();
    }

    bool hoverReveals()
    {
        act({.type = mouseMoved, .location = emptyBar});
        return isRevealed();
    }

    /// Hovering reveals, but not before the pointer has rested for most of a second.
    bool hoverWaits()
    {
        // Not act(), which would let two seconds pass. With a short delay the section is open at
        // 500 ms and the answer is no; with the longest it is still closed then and open at 1.5 s.
        m_desktop.userDoes({.type = mouseMoved, .location = emptyBar});
        pass(500ms);
        const bool early = isRevealed();
        pass(1s);
        return !early && isRevealed();
    }

    bool clickIsIgnored() { return !clickReveals(); }

    bool shiftClickShowsAll()
    {
        clickIcon(Qt::ShiftModifier);
        return shows(SectionVisibility::allShown);
    }

    bool revealOutlastsClick()
    {
        // The click elsewhere would rehide the section while automatic rehiding is on.
        clickIcon();
        click(elsewhere);
        return isRevealed();
    }

    bool iconOpensSecondaryBar()
    {
        clickIcon();
        return secondaryBar().isVisible();
    }

    bool iconRevealsInPlace()
    {
        clickIcon();
        return isRevealed();
    }

    bool optionClickListsMail()
    {
        clickIcon(Qt::AltModifier);
        // "mail" is the one hidden item; the default, the always-hidden section, is empty at this
        // point and would give 0.
        return secondaryBar().items().size() == 1;
    }

    bool hiddenCollapsesWhenAsked()
    {
        // On a wide screen the section stays open even when told to collapse, so a no here means
        // that the screen counts as wide.
        model().sectionCommands().performSection(SectionCommand::collapse);
        pass(10s);
        return !isRevealed();
    }

    /// An item opened from its hidden place goes back a few seconds later.
    bool openedItemReturnsSoon()
    {
        m_desktop.userDoes({.type = mouseMoved, .location = elsewhere}); // Not near the top, where it would wait.
        model().itemOpener().openItem(idOf(u"org.example.mail"_s));
        // The eight seconds count from the moment the item is in sight, not from the request.
        EXPECT_TRUE(app.advanceUntil([&] { return isRevealed(); }, 10s));
        pass(8s);
        return !isRevealed();
    }

    bool iconIsGone() { return !m_icon->item().frame(); }
    bool iconLooksDifferent() { return iconPicture() != m_firstPicture; }
    bool hiddenShowsUnasked() { return isRevealed(); }
    bool startsAtLogin() { return app.loginItem.current == LoginItemStatus::enabled; }

    bool chatStepsAside()
    {
        clickIcon();
        // "chat" normally stands right of "mail"; left of it, it has made way for the hidden
        // items.
        return m_chat->frame()->left() < m_mail->frame()->left();
    }

    bool chatStaysRightOfTheIcon()
    {
        // Moves our icon to the left of "chat", unless it is there already, since the setting
        // protects items on the right of the icon.
        if (app.bar.order().indexOf(u"chat"_s) < app.bar.order().indexOf(u"PellmoraEntry"_s)) {
            app.bar.moveLeftOf(m_icon->item(), *m_chat);
            pass(10s);
        }
        return !chatStepsAside();
    }

    /// A person's clicks still reach the bar while chat steps aside.
    bool clicksPassDuringMoves()
    {
        // Pressed by hand and not through clickIcon(), because swallowing lasts no longer than the
        // moves and has to be watched while they run.
        bool swallowed = false;
        Q_EMIT m_icon->item().pressed({Qt::LeftButton, {}, {}});
        Q_EMIT m_icon->item().released({Qt::LeftButton, {}, {}});
        pass(10s, [&] { swallowed |= m_desktop.events.demand().swallowsLeftClicks; });
        return m_chat->frame()->left() < m_mail->frame()->left() && !swallowed;
    }

    /// The icon would open the secondary bar on so crowded a screen.
    bool menusStay()
    {
        model().sectionCommands().performSection(SectionCommand::showHidden);
        pass(10s);
        return m_desktop.applications.menuBarOwner()->processID == editor;
    }

    bool hasOverlay() { return bar().background().layers(bar().activeScreen()).overlayWindow != 0; }

    bool dividerShows()
    {
        // The divider is looked for while the section is open, and its item counts as showing when
        // it has a title.
        clickIcon();
        return std::ranges::any_of(bar().items(), [](const PlacedItem& placed) {
            return placed.item->autosaveName() == u"PellmoraSection.hidden" && !placed.item->title().isEmpty();
        });
    }

    bool newcomerIsArranged() { return arrivalsAreArranged(m_newcomers, 1); }
    bool newcomerIsOverlooked() { return !newcomerIsArranged(); }

    /// Six saved items come back at once, and are put in their place without a word.
    bool crowdComesQuietly()
    {
        // A notice may come and go within the time, so it is looked for at each step.
        bool noticed = false;
        const bool arranged = arrivalsAreArranged(m_crowd, 6, [&] { noticed |= model().arrangingNotice().isShown(); });
        return arranged && !noticed;
    }

    /// A newcomer waits while the system is busy, and is arranged once it has been calm for a while.
    bool newcomerWaitsForCalm()
    {
        // The first 30 s pass at a load of 90; the newcomer is still the last arrival when the
        // load falls, which is why it can be judged again afterwards.
        m_load = 90;
        const bool waited = newcomerIsOverlooked();
        m_load = 10;
        pass(30s);
        return waited && isArranged(m_arrivals.back());
    }

    /// A change of the bar is seen at the next background check, which comes a second after the last read, or two
    /// seconds while saving energy on battery.
    bool checksComeLater()
    {
        const auto reading = [&] { return model().reindexer().reading(); };
        // The first item brings on a read, whose end fixes the moment from which the next check is
        // counted. The second then waits for that check: 1050 ms is past one second and short of
        // two, so no read within it means the longer pause.
        app.bar.add(u"org.example.first"_s, u"first%1"_s.arg(m_extras++));
        EXPECT_TRUE(app.advanceUntil(reading, 10s));
        EXPECT_TRUE(app.advanceUntil([&] { return !reading(); }, 30s)) << "The next check is due from now on";
        app.bar.add(u"org.example.second"_s, u"second%1"_s.arg(m_extras++));
        bool noticed = false;
        pass(1050ms, [&] { noticed |= reading(); });
        EXPECT_TRUE(app.advanceUntil(reading, 1s)) << "but it comes";
        app.finishOperations();
        return !noticed;
    }

    /// On the screen that the user is not working on, the items make way; on the active one they stay.
    bool otherBarIsBare()
    {
        // The added screen is the last one, and the answer can be yes only while the main one is
        // active.
        const BarScreen& other = bar().screens().back();
        const auto showsChat = [&](const BarScreen& screen) {
            return std::ranges::any_of(bar().itemsOn(screen), [&](const PlacedItem& placed) {
                return placed.item == m_chat && placed.frame.intersects(screen.barFrame());
            });
        };
        return other.id != bar().activeScreen().id && showsChat(bar().activeScreen()) && !showsChat(other);
    }

    /// An item opened where the notch leaves it no room stays where it is.
    bool tightItemStaysPut()
    {
        m_desktop.userDoes({.type = mouseMoved, .location = elsewhere});
        model().itemOpener().openItem(idOf(u"org.example.mail"_s));
        pass(5s);
        return !isRevealed();
    }

    bool barIsBare() { return !hasOverlay(); }
    bool allAreShown() { return shows(SectionVisibility::allShown); }
    bool searchIsOpen() { return model().search().isVisible(); }
    bool secondaryBarIsOpen() { return secondaryBar().isVisible(); }
    // Another owner of the menu bar has replaced the editor's menus.
    bool menusAreCovered() { return m_desktop.applications.menuBarOwner()->processID != editor; }

    bool commandDragRevealsNothing()
    {
        act({.type = leftMouseDown, .location = m_chat->frame()->center(), .modifiers = KeyModifier::command});
        // Asked while the button is still down, since the release ends the drag; the release
        // follows so that the next question starts with no button held.
        const bool revealed = isRevealed();
        act({.type = leftMouseUp, .location = m_chat->frame()->center()});
        return !revealed;
    }

private:
    static constexpr std::int32_t editor = 77;
    static inline const KeyShortcut controlK{40, ShortcutModifiers::control, u"K"_s};
    // Two of these and our icon take most of a screen 700 wide, so the revealed items meet the
    // menus there.
    static constexpr double itemLength = 300;
    static constexpr QPointF emptyBar{400, 14};
    static constexpr QPointF elsewhere{600, 600};

    MenuBar& bar() { return app.bar.menuBar(); }
    // Reads m_load at the time of asking, so a question can change the load while the application
    // runs.
    Task<std::optional<double>> readLoad() const { co_return m_load; }

    /// Saved items come back to the bar, which the model must find by itself.
    bool arrivalsAreArranged(QStringList& waiting, int count, const std::function<void()>& watch = [] {})
    {
        pass(MenuBarStartup::latecomerPeriod); // Until then a saved item is placed whatever the settings say.
        // Each call uses up names for good: two calls of 1 empty m_newcomers, and two calls of 6
        // empty m_crowd.
        for (int arrival = 0; arrival < count; ++arrival) {
            m_arrivals.append(waiting.takeFirst());
            app.bar.add(u"org.example."_s + m_arrivals.back(), m_arrivals.back());
        }
        model().discovery().invalidate({}); // As the launch of any application does.
        pass(30s, watch);
        return std::ranges::all_of(m_arrivals.last(count), [&](const QString& name) { return isArranged(name); });
    }

    // order() runs from left to right, and the always-hidden section lies left of its divider.
    bool isArranged(const QString& name) const
    {
        const QStringList order = app.bar.order();
        return order.indexOf(name) < order.indexOf(u"PellmoraSection.alwaysHidden");
    }
    SecondaryBarPanel& secondaryBar() const { return model().secondaryBar().panel(); }
    QImage iconPicture() const { return m_icon->item().image().icon.pixmap(36).toImage(); }
    bool shows(SectionVisibility visibility) const { return model().sections().visibility() == visibility; }
    // Hidden items are pushed off the left edge of the screen, so a left edge at 0 or more means
    // that "mail" is in sight.
    bool isRevealed() const { return m_mail->frame()->left() >= 0; }

    void pass(Duration duration, const std::function<void()>& watch = [] {})
    {
        // The condition is false each time, so the whole duration passes; watch is called at each
        // check, which lets a caller catch something short-lived.
        EXPECT_FALSE(app.advanceUntil([&] { return watch(), false; }, duration));
    }

    QUuid idOf(const QString& bundleIdentifier) const
    {
        for (const DiscoveredItem& item : model().discovery().displayItems()) {
            if (item.bundleIdentifier == bundleIdentifier)
                return item.id;
        }
        // Records the failure and goes on with a null id, as a helper that returns a value cannot
        // stop the test with a fatal assertion.
        ADD_FAILURE() << "No item of " << bundleIdentifier.toStdString();
        return {};
    }

    void act(const InputEvent& event)
    {
        m_desktop.userDoes(event);
        pass(2s);
    }

    void click(QPointF point)
    {
        m_desktop.userDoes({.type = leftMouseDown, .location = point});
        act({.type = leftMouseUp, .location = point});
    }

    void clickIcon(Qt::KeyboardModifiers modifiers = {})
    {
        Q_EMIT m_icon->item().pressed({Qt::LeftButton, modifiers, {}});
        Q_EMIT m_icon->item().released({Qt::LeftButton, modifiers, {}});
        pass(10s);
    }

    FakeFacilities& m_desktop = app.bar.desktop;
    QStringList m_newcomers{u"late"_s, u"later"_s}; ///< A new one each time, since the bar remembers places.
    QStringList m_crowd; ///< Six for each time: more moves than an arrangement makes without a notice.
    QStringList m_arrivals;
    // Keeps the names apart when the question is asked a second time.
    int m_extras = 0;
    double m_load = 10; ///< The window server's share of the processor, in percent.
    StatusItem* m_mail = nullptr;
    StatusItem* m_chat = nullptr;
    FakeShell m_shell;
    // Optional because it needs the started application, which the constructor body provides;
    // declared after m_shell, whose commands it is given, so it is destroyed first.
    std::optional<StatusItemController> m_icon;
    QImage m_firstPicture;
};

struct Effect {
    const char* name;
    std::vector<ControlUse> preparation; ///< Controls that the one under test depends on.
    std::vector<ControlUse> uses;
    bool (Scene::*holds)();
    Desk desk{};
};

// The test's name is made from this, so names have to be unique and free of spaces and
// punctuation.
void PrintTo(const Effect& effect, std::ostream* out)
{
    *out << effect.name;
}

std::vector<Effect> effects()
{
    const ControlUse hover{"general.hover"};
    const ControlUse hideShownItems{"advanced.hideShownItems.always"};
    // Newcomers are arranged while the application runs once this is chosen, so the rows on
    // arranging them need it first.
    const ControlUse live{"general.layoutMode.live"};
    // Several rows first turn on what they then restrict. "Pause" makes clicks reveal, so that its
    // question, whether a click is ignored, is answered no before the pause and yes after it.
    // "SeparateSchemes" runs on a dark desktop: the tint chosen first gives an overlay, which is
    // gone once the dark appearance has a scheme of its own.
    return {
        {"Click", {}, {{"general.clickEmptySpace"}}, &Scene::clickReveals},
        {"Scroll", {}, {{"general.scroll"}}, &Scene::scrollReveals},
        {"Hover", {}, {hover}, &Scene::hoverReveals},
        {"HoverDelay", {hover}, {{"general.hoverDelay", Qt::Key_End}}, &Scene::hoverWaits},
        {"ShiftClick", {}, {{"general.shiftClickShowsAll"}}, &Scene::shiftClickShowsAll},
        {"AutoRehide", {}, {{"general.autoRehide"}}, &Scene::revealOutlastsClick},
        {"SecondaryBar", {}, {{"general.bar.useBar"}}, &Scene::iconOpensSecondaryBar},
        {"NotchOnly", {{"general.bar.useBar"}}, {{"general.bar.notchOnly"}}, &Scene::iconRevealsInPlace},
        {"OptionClick", {}, {{"general.bar.optionClick.allHidden"}}, &Scene::optionClickListsMail},
        {"IconVisible", {{"general.scroll"}}, {{"general.iconVisible"}}, &Scene::iconIsGone},
        {"IconStyle", {}, {{"general.iconStyle"}, {"general.iconStyle.star"}}, &Scene::iconLooksDifferent},
        {"Divider", {}, {{"general.divider"}}, &Scene::dividerShows},
        {"LayoutMode", {}, {live}, &Scene::newcomerIsArranged},
        {"WideScreen", {}, {{"general.wideScreen"}}, &Scene::hiddenShowsUnasked, {.width = Desk::wide}},
        {"WideScreenWidth",
         {{"general.wideScreen"}},
         {{"general.wideScreenWidth", Qt::Key_End}},
         &Scene::hiddenCollapsesWhenAsked,
         {.width = Desk::wide}},
        {"LaunchAtLogin", {}, {{"general.launchAtLogin"}}, &Scene::startsAtLogin},
        {"Pause", {{"general.clickEmptySpace"}}, {{"general.pauseToggle"}}, &Scene::clickIsIgnored},
        {"Shadow", {}, {{"appearance.shadow"}}, &Scene::hasOverlay},
        {"Gradient", {}, {{"appearance.tint.gradient"}}, &Scene::hasOverlay},
        {"Border", {}, {{"appearance.borderWidth", Qt::Key_Right}}, &Scene::hasOverlay},
        {"ApplicationMenus", {}, {{"advanced.hidesApplicationMenus"}}, &Scene::menusStay, {.width = Desk::crowded}},
        {"HideShownItems", {}, {hideShownItems}, &Scene::chatStepsAside},
        {"KeepRightOfIcon",
         {hideShownItems},
         {{"advanced.keepsShownItemsRightOfIcon"}},
         &Scene::chatStaysRightOfTheIcon},
        {"Indexing", {live}, {{"advanced.indexing"}}, &Scene::newcomerIsOverlooked},
        {"TemporaryShowDuration",
         {},
         {{"advanced.temporaryShowDuration", Qt::Key_Home}},
         &Scene::openedItemReturnsSoon},
        {"SuppressClicks", {hideShownItems}, {{"advanced.suppressesClicksDuringMoves"}}, &Scene::clicksPassDuringMoves},
        {"CommandDrag", {}, {{"advanced.showsAllSectionsWhenCommandDragging"}}, &Scene::commandDragRevealsNothing},
        {"EnergySaving", {}, {{"advanced.reducesEnergyOnBattery"}}, &Scene::checksComeLater, {.onBattery = true}},
        {"HideNotifications", {live}, {{"advanced.hidesNotifications"}}, &Scene::crowdComesQuietly},
        {"DisablePausing", {live}, {{"advanced.disablesPausing"}}, &Scene::newcomerWaitsForCalm},
        {"InactiveMenuBars", {}, {{"general.inactiveMenuBar"}}, &Scene::otherBarIsBare, {.secondScreen = true}},
        {"ShowOnRight",
         {},
         {{"general.bar.showOnRight"}},
         &Scene::tightItemStaysPut,
         {.width = Desk::notched, .notchWidth = 200}},
        {"SeparateSchemes",
         {{"appearance.tint.solid"}},
         {{"appearance.followsSystem"}},
         &Scene::barIsBare,
         {.dark = true}},
    };
}

using SettingsEffect = testing::TestWithParam<Effect>;

TEST_P(SettingsEffect, ShowsOnTheRunningBar)
{
    const Effect& effect = GetParam();
    Scene scene(effect.desk);
    scene.use(effect.preparation);
    EXPECT_FALSE((scene.*effect.holds)()) << "before the control was used";
    // What the first question opened would otherwise answer the second.
    scene.tidy();

    scene.use(effect.uses);
    EXPECT_TRUE((scene.*effect.holds)());
}

INSTANTIATE_TEST_SUITE_P(Controls, SettingsEffect, testing::ValuesIn(effects()), testing::PrintToStringParamName());

// Works like Effect, with the press of the recorded keys in place of a second visit to the
// settings.
struct Shortcut {
    const char* action;
    bool (Scene::*holds)();
    std::vector<ControlUse> preparation{};
};

void PrintTo(const Shortcut& shortcut, std::ostream* out)
{
    *out << shortcut.action;
}

using SettingsShortcut = testing::TestWithParam<Shortcut>;

TEST_P(SettingsShortcut, RecordedOnThePageActsOnTheBar)
{
    const Shortcut& shortcut = GetParam();
    Scene scene({});
    scene.use(shortcut.preparation);
    // Recorded before the first question, so a no shows that recording alone does not set the
    // action off.
    scene.record(QString::fromUtf8(shortcut.action));
    EXPECT_FALSE((scene.*shortcut.holds)()) << "before the keys were pressed";
    scene.tidy();

    scene.pressShortcut();
    EXPECT_TRUE((scene.*shortcut.holds)());
}

// The action's text serves both as the test's name and as the end of the control's name on the
// Hotkeys page, so it has to suit both.
INSTANTIATE_TEST_SUITE_P(
    Actions, SettingsShortcut,
    testing::Values(Shortcut{"toggleHidden", &Scene::hiddenShowsUnasked}, Shortcut{"showAll", &Scene::allAreShown},
                    Shortcut{"searchItems", &Scene::searchIsOpen},
                    // By default it shows the always-hidden items, of which there are none.
                    Shortcut{"toggleBar", &Scene::secondaryBarIsOpen, {{"general.bar.optionClick.allHidden"}}},
                    Shortcut{"toggleDividers", &Scene::dividerShows},
                    Shortcut{"toggleApplicationMenus", &Scene::menusAreCovered}),
    testing::PrintToStringParamName());

} // namespace
} // namespace Pellmora::Testing
