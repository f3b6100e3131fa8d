// The bar beside desktop panels that we did not write, and their trays, with programs that know only the embedded kind.

#include <PellmoraDesktop/MenuBar/Accessibility.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/X11/X11Connection.h>
#include <Support/Foundation/Await.h>
#include <Support/Foundation/Paths.h>
#include <Support/Live/DesktopPanels.h>
#include <Support/Live/LiveDesktop.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWindow>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

/// The identifiers of the program's items, from left to right.
QStringList identifiersOf(LiveDesktop& live, const ChildProcess& program)
{
    const Accessibility& accessibility = live.menuBar().accessibility;
    QStringList identifiers;
    const auto bar = accessibility.extrasMenuBar(Accessibility::Element::application(program.processID()));
    const auto items = bar ? accessibility.children(*bar) : std::unexpected(bar.error());
    for (const auto& item : items.value_or(std::vector<Accessibility::Element>{}))
        identifiers.append(accessibility.identifier(item).value_or(QString()));
    return identifiers;
}

/// The process whose top-level window holds the program's tray icon, shown; 0 when it is held by a window that names
/// no process, such as those of our own tray, and nothing when no icon of the program is shown.
std::optional<std::int32_t> trayHolding(const ChildProcess& program)
{
    const auto x11 = X11Connection::open();
    const auto processOf = [&](xcb_window_t window) {
        return static_cast<std::int32_t>(x11->value(window, "_NET_WM_PID").value_or(0));
    };
    const auto isShownIcon = [&](xcb_window_t window) {
        const auto attributes =
            x11->reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(x11->xcb(), window));
        const auto geometry = x11->reply(xcb_get_geometry_reply, xcb_get_geometry(x11->xcb(), window));
        return attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE && geometry->width <= 64
               && geometry->height <= 64;
    };
    // `holder` is the process of the nearest window above that names one.
    const std::function<std::optional<std::int32_t>(xcb_window_t, std::int32_t)> search = [&](xcb_window_t window,
                                                                                              std::int32_t holder) {
        const auto tree = x11->reply(xcb_query_tree_reply, xcb_query_tree(x11->xcb(), window));
        if (!tree)
            return std::optional<std::int32_t>();
        for (const xcb_window_t child :
             std::span(xcb_query_tree_children(tree.get()), xcb_query_tree_children_length(tree.get()))) {
            const std::int32_t process = processOf(child);
            if (process == program.processID() && isShownIcon(child))
                return std::optional(holder);
            if (const auto found = search(child, process != 0 ? process : holder))
                return found;
        }
        return std::optional<std::int32_t>();
    };
    return search(x11->root(), 0);
}

class OtherPanelsTest : public testing::Test {
protected:
    void startPrograms()
    {
        for (const QString& name : {u"parcellite"_s, u"volumeicon"_s, u"nm-applet"_s})
            programs.emplace_back(name);
    }

    /// On our bar, or in the panel's tray.
    [[nodiscard]] testing::AssertionResult allAreHeldBy(const XfcePanel* panel)
    {
        const auto isHeld = [&](const ChildProcess& program) {
            const auto holder = trayHolding(program);
            const bool isOurs = holder == 0 && !live.itemsOf(program).empty();
            const bool isPanels = holder && panel && panel->owns(*holder) && live.itemsOf(program).empty();
            return panel ? isPanels : isOurs;
        };
        if (eventually([&] { return std::ranges::all_of(programs, isHeld); }, 30s))
            return testing::AssertionSuccess();
        auto failure = testing::AssertionFailure();
        for (const ChildProcess& program : programs) {
            failure << program.processID() << " is held by " << testing::PrintToString(trayHolding(program)) << " with "
                    << live.itemsOf(program).size() << " items on our bar; ";
        }
        return failure;
    }

    LiveDesktop live;
    std::list<ChildProcess> programs;
};

TEST_F(OtherPanelsTest, IconsGoToAPanelThatComesAndComeBackWhenItGoes)
{
    startPrograms();
    ASSERT_TRUE(allAreHeldBy(nullptr));

    std::optional<XfcePanel> xfce(std::in_place);
    EXPECT_TRUE(allAreHeldBy(&*xfce));

    xfce.reset();
    EXPECT_TRUE(allAreHeldBy(nullptr));
}

TEST_F(OtherPanelsTest, ATrayThatWasThereFirstLeavesItsIconsToUs)
{
    live.stop();
    std::optional<XfcePanel> xfce(std::in_place);
    live.start();
    startPrograms();
    ASSERT_TRUE(allAreHeldBy(&*xfce));

    xfce.reset();
    EXPECT_TRUE(allAreHeldBy(nullptr));
}

/// lxqt's tray puts the windows that it docks on the bus as items of its own. They belong to the programs that made
/// the windows, and are known by what doesn't change: the title of nm-applet's window follows the network's state.
TEST_F(OtherPanelsTest, ItemsThatAnotherTrayStandsForBelongToTheProgramsOfTheirWindows)
{
    live.stop();
    LxqtPanel lxqt;
    ASSERT_TRUE(lxqt.waitForOutput(u"Manager selection claimed"_s));
    live.start();
    startPrograms();
    ASSERT_TRUE(eventually([&] {
        return std::ranges::all_of(programs, [&](const ChildProcess& each) { return live.itemsOf(each).size() == 1; });
    }));
    EXPECT_TRUE(live.itemsOf(lxqt).empty());
    EXPECT_THAT(live.order(), testing::UnorderedElementsAre(u"parcellite"_s, u"volumeicon"_s, u"nm-applet"_s));
    EXPECT_EQ(identifiersOf(live, programs.front()), QStringList{u"parcellite"_s});
    EXPECT_EQ(identifiersOf(live, programs.back()), QStringList{u"nm-applet"_s});
}

/// To pass a click on, lxqt's tray moves the window that holds the icon to where the item was clicked. Once the menu is
/// open, it is back where it was, and shows as no black square below the bar.
TEST_F(OtherPanelsTest, AWindowThatAnotherTrayMovesForAClickGoesBack)
{
    live.stop();
    LxqtPanel lxqt;
    ASSERT_TRUE(lxqt.waitForOutput(u"Manager selection claimed"_s));
    live.start();
    const ChildProcess& parcellite = programs.emplace_back(u"parcellite"_s);
    ASSERT_TRUE(eventually([&] { return live.itemsOf(parcellite).size() == 1 && windowsOf(parcellite).holder; }));
    // The panel puts its holder in place a moment after the icon comes, so its place counts once it holds still.
    std::optional<QPoint> place;
    QElapsedTimer still;
    ASSERT_TRUE(eventually([&] {
        const std::optional<QPoint> now = windowsOf(parcellite).holder;
        if (now != place) {
            place = now;
            still.start();
        }
        return place && still.elapsed() >= 300;
    }));

    live.click(parcellite, RealInput::Button::right);
    EXPECT_TRUE(eventually([&] {
        const ProgramWindows now = windowsOf(parcellite);
        return now.showsMenu && now.holder == place;
    }));
    RealInput::key(u"Escape"_s);
    EXPECT_TRUE(eventually([&] { return !windowsOf(parcellite).showsMenu; }));
    EXPECT_EQ(windowsOf(parcellite).holder, place);
}

/// Whichever starts first, the bar stands below the panel, and goes back up when the panel goes.
TEST_F(OtherPanelsTest, TheBarStandsBelowAPanelAlongTheTop)
{
    const auto barStandsAt = [&](double top) {
        const auto isBar = [](const QWindow* window) { return window->title() == u"Menubar"_s && window->isVisible(); };
        const auto windows = QGuiApplication::topLevelWindows();
        const auto screen = live.facilities().screens.primary();
        return screen && screen->menuBarFrame().top() == top && screen->visibleFrame.top() >= top + 28
               && std::ranges::count_if(windows, isBar) == 1
               && (*std::ranges::find_if(windows, isBar))->geometry().top() == top;
    };
    ASSERT_TRUE(eventually([&] { return barStandsAt(0); }));

    std::optional<XfcePanel> xfce(std::in_place);
    ASSERT_TRUE(eventually([&] { return xfce->height() > 0; }));
    EXPECT_TRUE(eventually([&] { return barStandsAt(xfce->height()); }));
    live.stop();
    live.start();
    EXPECT_TRUE(eventually([&] { return barStandsAt(xfce->height()); }));

    xfce.reset();
    EXPECT_TRUE(eventually([&] { return barStandsAt(0); }));
}

} // namespace
} // namespace Pellmora
