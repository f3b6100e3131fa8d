// The program beside desktop panels that we did not write, and their trays, with tray programs that know only the
// embedded kind of icon.

#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraFoundation/Defaults.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/ChildProcess.h>
#include <Support/Live/DesktopPanels.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/ScreenPixels.h>
#include <Support/Platform/RunningPellmora.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QImage>

#include <gmock/gmock.h>

#include <list>

namespace Pellmora {
namespace {

using namespace Testing;

/// The middles of the icons on the bar, from left to right, between the application's menus and the bar's own items at
/// the right end. An icon is a run of columns where the bar's colour gives way for more than the bar's bottom edge,
/// with gaps narrower than those between icons. The dashed outline that stands in for a picture not yet sent marks only
/// a few pixels of each column between its sides, and is one icon, not two.
std::vector<QPoint> iconsOnBar()
{
    constexpr QRect band{100, 0, 1150, 28};
    constexpr int leastPixels = 3;
    constexpr int widestGap = 5;
    const QImage bar = ScreenPixels::grab(band);
    const QRgb background = bar.pixel(0, band.height() / 2);
    const auto isMarked = [&](int x) {
        int marked = 0;
        for (int y = 0; y < bar.height(); ++y)
            marked += bar.pixel(x, y) != background;
        return marked >= leastPixels;
    };
    std::vector<QPoint> icons;
    std::optional<int> start;
    int end = 0;
    for (int x = 0; x < bar.width(); ++x) {
        if (isMarked(x)) {
            start = start.value_or(x);
            end = x + 1;
        }
        if (start && (x - end >= widestGap || x == bar.width() - 1))
            icons.push_back(band.topLeft()
                            + QPoint((*std::exchange(start, std::nullopt) + end) / 2, band.height() / 2));
    }
    return icons;
}

class OtherPanels : public testing::Test {
protected:
    static inline const QStringList programNames{u"parcellite"_s, u"volumeicon"_s, u"nm-applet"_s};

    void startPrograms()
    {
        for (const QString& name : programNames)
            programs.emplace_back(name);
    }

    /// Every icon of every program is shown, and held by a window of `holds`.
    [[nodiscard]] testing::AssertionResult allAreHeld(const std::function<bool(std::int32_t)>& holds) const
    {
        const auto isHeld = [&](const ChildProcess& program) {
            const auto holders = iconHolders(program);
            return !holders.empty() && std::ranges::all_of(holders, holds);
        };
        if (eventually([&] { return std::ranges::all_of(programs, isHeld); }, 60s))
            return testing::AssertionSuccess();
        auto failure = testing::AssertionFailure();
        for (const ChildProcess& program : programs)
            failure << program.processID() << " is held by " << testing::PrintToString(iconHolders(program)) << "; ";
        return failure << "the program is " << pellmora.process().processID();
    }

    [[nodiscard]] testing::AssertionResult allAreOurs() const
    {
        return allAreHeld([&](std::int32_t holder) { return holder == pellmora.process().processID(); });
    }

    [[nodiscard]] testing::AssertionResult allAreIn(const XfcePanel& panel) const
    {
        return allAreHeld([&](std::int32_t holder) { return holder != 0 && panel.owns(holder); });
    }

    RunningPellmora pellmora;
    std::list<ChildProcess> programs;
};

TEST_F(OtherPanels, IconsGoToATrayThatComesAndComeBackWhenItGoes)
{
    pellmora.launch();
    startPrograms();
    ASSERT_TRUE(allAreOurs());

    std::optional<XfcePanel> xfce(std::in_place);
    EXPECT_TRUE(allAreIn(*xfce));

    xfce.reset();
    EXPECT_TRUE(allAreOurs());
}

TEST_F(OtherPanels, ATrayThatWasThereFirstLeavesItsIconsToUsWhenItGoes)
{
    constexpr int chat = 1;
    pellmora.addSample(chat, ItemRegion::visible);
    std::optional<XfcePanel> xfce(std::in_place);
    ASSERT_TRUE(eventually([&] { return xfce->owns(trayOwner()) && xfce->height() > 0; }));
    pellmora.launch();
    startPrograms();
    ASSERT_TRUE(allAreIn(*xfce));
    // The program is up once its bar shows, below the panel.
    const QRect bar(0, int(xfce->height()), 1440, 28);
    ASSERT_TRUE(eventually([&] { return RunningPellmora::shown(bar) == RunningPellmora::Samples{chat}; }));

    xfce.reset();
    EXPECT_TRUE(allAreOurs());
}

/// Waits for lxqt's tray, then for our watcher: the tray stands on the bus only for icons that come while a watcher is
/// there.
class BesideLxqt : public OtherPanels {
protected:
    /// The bar has kept the programs' items in their places before.
    BesideLxqt()
    {
        for (const QString& program : programNames) {
            pellmora.configuration.entries.push_back(
                {.identity = {.logicalID = QUuid::createUuid(), .bundleIdentifier = program, .itemKey = program},
                 .region = ItemRegion::visible});
        }
    }

    void SetUp() override
    {
        UserDefaults(ProductIdentifiers::application).removeAll(); // What earlier tests here left.
        ASSERT_TRUE(lxqt.waitForOutput(u"Manager selection claimed"_s));
        pellmora.launch();
        ASSERT_TRUE(eventually([] {
            return QDBusConnection::sessionBus()
                .interface()
                ->isServiceRegistered(u"org.kde.StatusNotifierWatcher"_s)
                .value();
        }));
    }

    LxqtPanel lxqt;
};

/// They are known by the programs that made the icons, so the places kept for those programs are theirs, and no others
/// are kept. They are known by what doesn't change: the title of nm-applet's icon follows the network's state.
TEST_F(BesideLxqt, ItemsThatTheTrayStandsForAreKnownByTheirOwnPrograms)
{
    startPrograms();
    ASSERT_TRUE(eventually([] { return iconsOnBar().size() == 3; }));
    pellmora.quit();

    const QString prefix = StatusBar::positionKey({});
    QStringList remembered;
    for (const QString& key : UserDefaults(ProductIdentifiers::application).storedKeys()) {
        if (key.startsWith(prefix) && !key.startsWith(prefix + u"PellmoraSection."_s))
            remembered.append(key.mid(prefix.size()));
    }
    EXPECT_THAT(remembered, testing::UnorderedElementsAre(u"parcellite.parcellite"_s, u"volumeicon.volumeicon"_s,
                                                          u"nm-applet.nm-applet"_s));
}

/// To pass a click on, the tray moves the window that holds the icon to the click, where it would show as a black
/// square below the bar. It is back in its place while the menu is open, and after.
TEST_F(BesideLxqt, AWindowThatTheTrayMovesForAClickGoesBack)
{
    const ChildProcess& parcellite = programs.emplace_back(u"parcellite"_s);
    ASSERT_TRUE(eventually([&] { return iconsOnBar().size() == 1 && windowsOf(parcellite).holder; }));
    // The tray puts its holder in place a moment after the icon comes, so its place counts once it holds still.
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

    RealInput::click(iconsOnBar().front(), RealInput::Button::right);
    EXPECT_TRUE(eventually([&] {
        const ProgramWindows now = windowsOf(parcellite);
        return now.showsMenu && now.holder == place;
    }));
    RealInput::key(u"Escape"_s);
    EXPECT_TRUE(eventually([&] { return !windowsOf(parcellite).showsMenu; }));
    EXPECT_EQ(windowsOf(parcellite).holder, place);
}

} // namespace
} // namespace Pellmora
