// The tray against programs that we did not write: flameshot, qlipper and CopyQ register by bus name, the indicator by
// path.

#include <Support/Foundation/Await.h>
#include <Support/Foundation/Paths.h>
#include <Support/Live/LiveDesktop.h>
#include <Support/Live/ScreenPixels.h>

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWidget>

#include <gmock/gmock.h>
#include <sys/sem.h>
#include <sys/shm.h>

namespace Pellmora {
namespace {

using namespace Testing;

QString script(const QString& name)
{
    return sourcePath(u"Tests/PellmoraDesktop/Tray/Programs/"_s + name);
}

/// Flameshot and qlipper look for a copy of themselves in shared memory that is named after a temporary file. They must
/// find neither another test's copy nor what a killed one left behind.
class LoneProgram : private QTemporaryDir, public ChildProcess {
public:
    explicit LoneProgram(const QString& program)
        : ChildProcess(program, {}, {{u"TMPDIR"_s, path()}})
    {
    }

    ~LoneProgram()
    {
        for (const QFileInfo& file : QDir(path()).entryInfoList({u"qipc_*"_s})) {
            const key_t key = ftok(qPrintable(file.filePath()), 'Q');
            shmctl(shmget(key, 0, 0), IPC_RMID, nullptr);
            semctl(semget(key, 0, 0), 0, IPC_RMID);
        }
    }
};

std::int32_t watcherProcess()
{
    return std::int32_t(
        QDBusConnection::sessionBus().interface()->servicePid(u"org.kde.StatusNotifierWatcher"_s).value());
}

bool weBecomeTheWatcher()
{
    return eventually([] { return watcherProcess() == QCoreApplication::applicationPid(); });
}

[[nodiscard]] testing::AssertionResult windowComes(const QString& name)
{
    // A window that goes while xdotool walks the tree ends the search with an error, so it is asked again.
    const bool found = eventually([&] {
        try {
            runProgram(u"xdotool"_s, {u"search"_s, u"--name"_s, name});
            return true;
        } catch (const std::exception&) {
            return false;
        }
    });
    return found ? testing::AssertionSuccess()
                 : testing::AssertionFailure() << "No window is named " << name.toStdString();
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

    std::array<const ChildProcess*, 3> all() const { return {&*flameshot, &*qlipper, &*indicator}; }

    bool allAppear()
    {
        const auto appears = [&](const ChildProcess* program) { return live.itemsOf(*program).size() == 1; };
        return eventually([&] { return std::ranges::all_of(all(), appears); });
    }

    bool orderBecomes(const QStringList& order)
    {
        return eventually([&] { return live.order() == order; });
    }

    LiveDesktop live;
    std::optional<LoneProgram> flameshot;
    std::optional<LoneProgram> qlipper;
    std::optional<ChildProcess> indicator;
};

TEST_F(RealProgramsTest, TheirMenusOpenAndAChoiceReachesThem)
{
    startAll();
    ASSERT_TRUE(allAppear());
    EXPECT_THAT(live.order(),
                testing::UnorderedElementsAre(u"org.flameshot.Flameshot"_s, u"qlipper"_s, u"indicator.py"_s));

    const QImage unread = live.pictureOf(*indicator);
    live.click(*indicator);
    live.choose(u"Mark as Read"_s);
    EXPECT_TRUE(indicator->waitForOutput(u"chose Mark as Read"_s));
    EXPECT_TRUE(eventually([&] { return live.pictureOf(*indicator) != unread; }));

    for (const ChildProcess* program : all()) {
        live.click(*program, RealInput::Button::right);
        live.choose(u"Quit"_s);
        EXPECT_TRUE(eventually([&] { return !program->isRunning() && live.itemsOf(*program).empty(); }));
    }
}

TEST_F(RealProgramsTest, AMenuShowsTheKeysThatCopyQGivesItsEntries)
{
    const LoneProgram copyq(u"copyq"_s);
    ASSERT_TRUE(eventually([&] { return live.itemsOf(copyq).size() == 1; }, 60s));
    live.click(copyq, RealInput::Button::right);

    const QHash<QString, QString> keys = live.keysOfMenuWith(u"Exit"_s);
    EXPECT_EQ(keys.value(u"Preferences..."_s), u"Ctrl+P"_s);
    EXPECT_EQ(keys.value(u"Exit"_s), u"Ctrl+Q"_s);
    EXPECT_EQ(keys.value(u"Show/Hide"_s), QString());
    RealInput::key(u"Escape"_s);
}

TEST_F(RealProgramsTest, TheyAppearWhenTheyStartedBeforeUs)
{
    live.stop();
    ASSERT_TRUE(eventually([] { return watcherProcess() == 0; }));
    startAll();
    // By the time they have these windows, they have looked for a watcher in vain.
    ASSERT_TRUE(windowComes(u"for flameshot"_s));
    ASSERT_TRUE(windowComes(u"for qlipper"_s));

    live.start();
    ASSERT_TRUE(allAppear());

    // Flameshot draws its menu itself now. It counts as open all the same, and the last entry quits.
    const QPoint belowItem = live.itemOf(*flameshot).frame.bottomLeft().toPoint() + QPoint(10, 10);
    const QColor wallpaper = ScreenPixels::colorAt(belowItem);
    const auto menuBecomes = [&](bool open, Duration limit = 30s) {
        return eventually(
            [&] { return live.isMenuOpen() == open && (ScreenPixels::colorAt(belowItem) != wallpaper) == open; },
            limit);
    };
    // A program may still be changing how it shows its icon, and a click on the one that is going is lost. A person
    // would click again.
    const auto opensMenu = [&] {
        return eventually(
            [&] {
                await(live.clock.sleep(500ms)); // Any sooner, and two clicks would be a double click.
                live.click(*flameshot, RealInput::Button::right);
                return menuBecomes(true, 5s);
            },
            60s);
    };
    ASSERT_TRUE(opensMenu());
    RealInput::key(u"Escape"_s);
    ASSERT_TRUE(menuBecomes(false));
    ASSERT_TRUE(opensMenu());
    RealInput::key(u"Up Return"_s);
    EXPECT_EQ(flameshot->waitForExit(), 0);

    qlipper.reset();
    indicator.reset();
    EXPECT_TRUE(orderBecomes({}));
}

TEST_F(RealProgramsTest, ASuperDragReordersThemAndTheOrderSurvivesARestartOfEitherSide)
{
    startAll();
    ASSERT_TRUE(allAppear());
    auto programs = all();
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

TEST_F(RealProgramsTest, AnEmbeddedGtkIconGetsClicksAndScrolls)
{
    ChildProcess icon(script(u"status_icon.py"_s));
    ASSERT_TRUE(icon.waitForOutput(u"docked"_s));
    const QPointF centre = live.itemOf(icon).frame.center();

    live.click(icon);
    ASSERT_TRUE(icon.waitForOutput(u"activate"_s));
    live.click(icon, RealInput::Button::middle);
    ASSERT_TRUE(icon.waitForOutput(u"pressed 2"_s));
    RealInput::moveTo(centre);
    RealInput::scroll(1);
    EXPECT_TRUE(icon.waitForOutput(u"scroll up"_s));
    RealInput::scroll(-1);
    EXPECT_TRUE(icon.waitForOutput(u"scroll down"_s));
    live.click(icon, RealInput::Button::right);
    EXPECT_TRUE(icon.waitForOutput(u"menu 3"_s));

    // With Command held the bar has the pointer, and drags the icon.
    startIndicator();
    ASSERT_TRUE(eventually([&] { return live.order().size() == 2; }));
    QStringList order = live.order();
    live.drag(icon, live.itemOf(*indicator).frame.center().x());
    std::ranges::reverse(order);
    EXPECT_TRUE(orderBecomes(order));
    EXPECT_EQ(icon.output(), u"docked\nactivate\npressed 2\nscroll up\nscroll down\nmenu 3\n"_s);
}

/// Here the program reads the clicks that the bar sends, and the turns come in parts, as from a fine wheel.
TEST_F(RealProgramsTest, AnEmbeddedIconHearsAFineWheelOnceANotch)
{
    ChildProcess icon(script(u"status_icon.py"_s), {}, {{u"GDK_CORE_DEVICE_EVENTS"_s, u"1"_s}});
    ASSERT_TRUE(icon.waitForOutput(u"docked"_s));
    const QPointF centre = live.itemOf(icon).frame.center();
    QWidget* bar = QApplication::widgetAt(centre.toPoint());
    ASSERT_TRUE(bar);
    const auto turn = [&](int times, int angle) {
        for (int each = 0; each < times; ++each) {
            QWheelEvent wheel(bar->mapFromGlobal(centre), centre, {}, {0, angle}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
        }
    };

    turn(8, 15);
    turn(3, -40);
    turn(1, 60);
    turn(1, -60); // Turning back drops the half notch up, and this is only half a notch down.
    turn(1, 120);

    ASSERT_TRUE(icon.waitForOutput(u"scroll down\nscroll up\n"_s));
    EXPECT_EQ(icon.output(), u"docked\nscroll up\nscroll down\nscroll up\n"_s);
}

} // namespace
} // namespace Pellmora
