// The tray against programs that we did not write: flameshot and qlipper register by bus name, the indicator by path.

#include <Support/Foundation/Await.h>
#include <Support/Foundation/Paths.h>
#include <Support/Live/LiveDesktop.h>

#include <QDBusConnectionInterface>

#include <gmock/gmock.h>


namespace Pellmora {
namespace {

using namespace Testing;

QString script(const QString& name)
{
    return sourcePath(u"Tests/PellmoraDesktop/Tray/Programs/"_s + name);
}

std::int32_t watcherProcess()
{
    return std::int32_t(QDBusConnection::sessionBus().interface()->servicePid(u"org.kde.StatusNotifierWatcher"_s).value());
}

bool weBecomeTheWatcher()
{
    return eventually([] { return watcherProcess() == QCoreApplication::applicationPid(); });
}

void waitForWindow(const QString& name)
{
    runProgram(u"xdotool"_s, {u"search"_s, u"--sync"_s, u"--name"_s, name});
}

class RealProgramsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(weBecomeTheWatcher()); }

    void startFlameshot() { flameshot.emplace(u"flameshot"_s); }
    void startQlipper() { qlipper.emplace(u"qlipper"_s); }
    void startIndicator() { indicator.emplace(script(u"indicator.py"_s)); }

    void startAll()
    {
        startFlameshot();
        startQlipper();
        startIndicator();
    }

    bool allAppear()
    {
        const auto appears = [&](const ChildProcess* program) { return live.itemsOf(*program).size() == 1; };
        return eventually([&] { return std::ranges::all_of(std::array{&*flameshot, &*qlipper, &*indicator}, appears); });
    }

    bool orderBecomes(const QStringList& order)
    {
        return eventually([&] { return live.order() == order; });
    }

    LiveDesktop live;
    std::optional<ChildProcess> flameshot;
    std::optional<ChildProcess> qlipper;
    std::optional<ChildProcess> indicator;
};

TEST_F(RealProgramsTest, TheirMenusOpenAndAChoiceReachesThem)
{
    startAll();
    ASSERT_TRUE(allAppear());
    EXPECT_THAT(live.order(), testing::UnorderedElementsAre(u"org.flameshot.Flameshot"_s, u"qlipper"_s, u"indicator.py"_s));

    const QImage unread = live.pictureOf(*indicator);
    live.click(*indicator);
    live.choose(u"Mark as Read"_s);
    EXPECT_TRUE(indicator->waitForOutput(u"chose Mark as Read"_s));
    EXPECT_TRUE(eventually([&] { return live.pictureOf(*indicator) != unread; }));

    for (const ChildProcess* program : {&*flameshot, &*qlipper, &*indicator}) {
        live.click(*program, RealInput::Button::right);
        live.choose(u"Quit"_s);
        EXPECT_TRUE(eventually([&] { return !program->isRunning() && live.itemsOf(*program).empty(); }));
    }
}

TEST_F(RealProgramsTest, TheyAppearWhenTheyStartedBeforeUs)
{
    live.stop();
    ASSERT_TRUE(eventually([] { return watcherProcess() == 0; }));
    startAll();
    // By the time they have these windows, they have looked for a watcher in vain.
    waitForWindow(u"for flameshot"_s);
    waitForWindow(u"for qlipper"_s);

    live.start();
    ASSERT_TRUE(allAppear());

    flameshot.reset();
    qlipper.reset();
    indicator.reset();
    EXPECT_TRUE(orderBecomes({}));
}

TEST_F(RealProgramsTest, ASuperDragReordersThemAndTheOrderSurvivesARestartOfEitherSide)
{
    startAll();
    ASSERT_TRUE(allAppear());
    std::array programs{&*flameshot, &*qlipper, &*indicator};
    std::ranges::sort(programs, {}, [&](const ChildProcess* program) { return live.itemOf(*program).frame.left(); });
    QStringList order = live.order();

    live.drag(*programs.front(), live.itemOf(*programs.back()).frame.center().x());
    order.move(0, 2);
    ASSERT_TRUE(orderBecomes(order));

    live.stop();
    live.start();
    EXPECT_TRUE(orderBecomes(order));

    startAll();
    ASSERT_TRUE(allAppear());
    EXPECT_TRUE(orderBecomes(order));
}

TEST_F(RealProgramsTest, TheyAppearThroughAnotherWatcherAndStayWhenItLeaves)
{
    live.stop();
    std::optional<ChildProcess> watcher(script(u"watcher.py"_s));
    ASSERT_TRUE(watcher->waitForOutput(u"ready"_s));
    startFlameshot();
    ASSERT_TRUE(watcher->waitForOutput(u"item"_s));

    live.start();
    ASSERT_TRUE(watcher->waitForOutput(u"host"_s));
    startQlipper();
    startIndicator();
    ASSERT_TRUE(allAppear());
    EXPECT_EQ(watcherProcess(), watcher->processID());

    watcher.reset();
    EXPECT_TRUE(weBecomeTheWatcher());
    EXPECT_TRUE(allAppear());
}

} // namespace
} // namespace Pellmora
