/*
 * Runs the tray against sample programs on the live desktop, from the first appearance of an item
 * to programs that misbehave. The tests steer a program with tell() or a signal to its process,
 * and read the result from the bar or from what the program prints. Bar, programs and bus work at
 * their own pace, so most results are awaited with eventually(). RemoteItemTest leaves the bar out
 * and reads one item directly, while HostileItemTest adds a second program and checks that the
 * first keeps working.
 */
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/MenuBar/EventPoster.h>
#include <PellmoraDesktop/Tray/RemoteTrayItem.h>
#include <PellmoraDesktop/Tray/TrayRegistry.h>
#include <Support/Foundation/Await.h>
#include <Support/Foundation/Paths.h>
#include <Support/Live/LiveDesktop.h>
#include <Support/Live/SampleTray.h>

#include <QApplication>
#include <QDBusConnectionInterface>

#include <gmock/gmock.h>

#include <csignal>

namespace Pellmora {
namespace {

using namespace Testing;
using RealInput::Button;

class TrayTest : public testing::Test {
protected:
    // Takes the picture before it sends the command, so the command must lead to a picture other
    // than the present one. Asking for the icon already shown would only run into the time limit.
    bool changesPicture(SampleTray& program, const QString& command)
    {
        const QImage before = live.pictureOf(program);
        program.tell(command);
        return eventually([&] { return live.pictureOf(program) != before; });
    }

    bool leaves(const ChildProcess& program)
    {
        return eventually([&] { return live.itemsOf(program).empty(); });
    }

    // Declared first, so the desktop is up before the sample starts and is still there when the
    // sample is destroyed.
    LiveDesktop live;
    SampleTray sample{0};
};

TEST_F(TrayTest, AnItemFollowsItsProgram)
{
    EXPECT_EQ(live.itemOf(sample).ownerName, u"Weather"_s);
    EXPECT_EQ(live.order(), QStringList{u"org.example.weather"_s});
    EXPECT_TRUE(changesPicture(sample, u"icon star"_s));
    EXPECT_TRUE(changesPicture(sample, u"icon-name mail-unread"_s));
    EXPECT_TRUE(changesPicture(sample, u"status NeedsAttention"_s));

    sample.tell(u"status Passive"_s);
    EXPECT_TRUE(leaves(sample));
    sample.tell(u"status Active"_s);
    // The item must be back before the program ends, as leaves() is true at once for a program
    // without items and would then prove nothing.
    live.itemOf(sample);

    sample.sendSignal(SIGTERM);
    EXPECT_TRUE(leaves(sample));
    EXPECT_FALSE(live.facilities().applications.find(sample.processID()));
}

TEST_F(TrayTest, ClicksAndChoicesReachTheProgramOnce)
{
    live.click(sample);
    live.click(sample, Button::middle);
    RealInput::scroll(1);
    live.click(sample, Button::right);
    live.choose(u"Refresh"_s);
    live.choose(u"Daily"_s);

    EXPECT_TRUE(sample.waitForOutput(u"clicked Daily"_s));
    // An action that arrived twice would break this beginning. What comes after the opening of the
    // menu is not compared.
    EXPECT_THAT(sample.output().toStdString(),
                testing::StartsWith("Activate\nSecondaryActivate\nScroll 120 vertical\nopened menu\n"));
    EXPECT_FALSE(live.isMenuOpen());
}

TEST_F(TrayTest, ASyntheticClickOpensTheMenuOfAnItemWithoutActivationAndTheMenuFollowsUpdates)
{
    SampleTray menuOnly(1, {.commands = {u"no-activation"_s}});
    live.itemOf(sample);
    const QPointF centre = live.itemOf(menuOnly).frame.center();
    for (const auto type : {InputEventType::leftMouseDown, InputEventType::leftMouseUp})
        live.menuBar().poster.post({.type = type, .location = centre});
    ASSERT_TRUE(eventually(QApplication::activePopupWidget));

    // The entries are added while the menu is already open, so Entry 2 can be chosen only if the
    // open menu takes them in.
    menuOnly.tell(u"add-entries 2"_s);
    live.choose(u"Entry 2"_s);

    EXPECT_TRUE(menuOnly.waitForOutput(u"clicked Entry 2"_s));
}

TEST_F(TrayTest, AMenuShowsTheKeysThatTheProgramGivesItsEntries)
{
    live.click(sample, Button::right);
    const QHash<QString, QString> keys = live.keysOfMenuWith(u"Quit"_s);

    EXPECT_EQ(keys.value(u"Open Weather"_s), u"Ctrl+Shift+O"_s);
    EXPECT_EQ(keys.value(u"Quit"_s), u"Ctrl+Q"_s);
    EXPECT_EQ(keys.value(u"Notifications"_s), QString());
    live.click(sample); // Only closes the menu.
}

TEST_F(TrayTest, AProgramHearsThatItemsBeyondItsShareAreRefused)
{
    // Two more than the limit, so that exactly two registrations have to be refused and the rest
    // shown.
    const int offered = TrayRegistry::maximumItemsPerProcess + 2;
    SampleTray many(1, {.items = offered});
    ASSERT_TRUE(eventually([&] { return live.itemsOf(many).size() == TrayRegistry::maximumItemsPerProcess; }));
    ASSERT_TRUE(eventually([&] { return many.output().count(u"refused"_s) == 2; })) << many.output().toStdString();

    EXPECT_THAT(many.output().toStdString(), testing::HasSubstr("refused A program may show at most 64 items."));
    EXPECT_EQ(live.itemsOf(sample).size(), 1);
}

TEST_F(TrayTest, AnItemWithAnIconTooLargeToTakeShowsThePlaceholder)
{
    const auto pictureWithIcon = [&](int side) {
        // The program ends with this call, so each size is tried with a fresh one. Side 0 gives
        // the placeholder to compare with.
        const SampleTray program(1, {.commands = {u"huge-icon %1"_s.arg(side)}});
        return live.pictureOf(program);
    };
    const QImage placeholder = pictureWithIcon(0);
    for (const int side : {1448, 2896, 4095})
        EXPECT_EQ(pictureWithIcon(side), placeholder) << side;
    EXPECT_TRUE(changesPicture(sample, u"icon star"_s)) << "The bus no longer reaches us.";
}

TEST_F(TrayTest, TheFixtureShowsTwoNeighboursUnderItsIdentifier)
{
    live.itemOf(sample);
    const ChildProcess fixture(buildPath(u"bin/PellmoraFixture.app"_s));
    ASSERT_TRUE(eventually([&] { return live.itemsOf(fixture).size() == 2; }));

    // Equal edges mean that there is no gap between the two, and that itemsOf() lists them from
    // left to right.
    EXPECT_EQ(live.itemsOf(fixture)[0].frame.right(), live.itemsOf(fixture)[1].frame.left());
    EXPECT_EQ(live.order().first(), u"io.kestu.pellmora.fixture"_s);
}

/// The first item of a program, read directly, with no bar in between.
class RemoteItemTest : public testing::Test {
protected:
    static TrayAddress firstItemOf(const ChildProcess& program)
    {
        QDBusConnectionInterface& bus = *QDBusConnection::sessionBus().interface();
        QString connection;
        const auto isOnBus = [&] {
            // Unique connection names start with a colon. The test knows the program only by its
            // process number, so it asks the bus for the process behind each name until one fits.
            const QStringList names = bus.registeredServiceNames().value();
            const auto found = std::ranges::find_if(names, [&](const QString& name) {
                return name.startsWith(u':')
                       && static_cast<std::int32_t>(bus.servicePid(name).value()) == program.processID();
            });
            connection = found == names.end() ? QString() : *found;
            return !connection.isEmpty();
        };
        // It throws because ASSERT macros work only in functions that return nothing, and this one
        // runs while the fixture's members are being built.
        if (!eventually(isOnBus))
            throw std::logic_error("The program never came on the bus.");
        return {.service = connection, .path = u"/Item0"_s};
    }

    // The order matters: the item is built from the sample's address and the clock, and is
    // destroyed before both.
    SystemClock clock;
    SampleTray sample{0};
    RemoteTrayItem item{QDBusConnection::sessionBus(), firstItemOf(sample), clock};
};

/// Each signal brings what it names, also what a program changes along with the status, and changes that come
/// together all arrive.
TEST_F(RemoteItemTest, FollowsWhatEachSignalSays)
{
    // The first reading must be in, or its arrival could pass for the change that a command should
    // bring.
    ASSERT_TRUE(eventually([&] { return item.properties().title == sample.application().name; }));
    const auto iconChanges = [&](const QString& command) {
        const TrayIcon before = item.icon();
        sample.tell(command);
        return eventually([&] { return item.icon() != before; });
    };
    EXPECT_TRUE(iconChanges(u"icon star"_s));
    EXPECT_TRUE(iconChanges(u"icon-name /usr/share/bootstrap-icons/svg/bell.svg"_s));
    EXPECT_TRUE(iconChanges(u"status NeedsAttention"_s));
    EXPECT_EQ(item.properties().status, TrayItemProperties::Status::needsAttention);

    const TrayIcon attention = item.icon();
    sample.tell(u"title Storm"_s);
    EXPECT_TRUE(eventually([&] { return item.properties().title == u"Storm"; }));
    EXPECT_EQ(item.icon(), attention);
    sample.tell(u"tool-tip Wind"_s);
    sample.tell(u"status Active"_s);
    sample.tell(u"title Calm"_s);
    EXPECT_TRUE(eventually([&] {
        return item.properties().title == u"Calm" && item.properties().toolTip == u"Wind"
               && item.properties().status == TrayItemProperties::Status::active;
    }));
}

/// Whatever the hostile program does, the sample beside it must go on working.
class HostileItemTest : public TrayTest {
protected:
    void SetUp() override
    {
        live.itemOf(sample);
        live.itemOf(hostile);
    }

    // Call it once in a test: its first check needs a sample that does not show the star yet.
    void expectWorkingBar()
    {
        EXPECT_TRUE(changesPicture(sample, u"icon star"_s));
        live.click(sample, Button::right);
        live.choose(u"Notifications"_s);
        EXPECT_TRUE(sample.waitForOutput(u"clicked Notifications"_s));
    }

    SampleTray hostile{1};
};

TEST_F(HostileItemTest, IsStopped)
{
    // A stopped process stays on the bus but answers nothing, so both clicks remain without a
    // reply while the sample is used.
    hostile.sendSignal(SIGSTOP);
    live.click(hostile);
    live.click(hostile, Button::right);
    expectWorkingBar();

    hostile.sendSignal(SIGCONT);
    EXPECT_TRUE(changesPicture(hostile, u"icon star"_s));
}

TEST_F(HostileItemTest, DiesWithASubmenuOpen)
{
    live.click(hostile, Button::right);
    live.choose(u"Refresh"_s);
    ASSERT_TRUE(hostile.waitForOutput(u"opened Refresh"_s));

    hostile.sendSignal(SIGKILL);

    EXPECT_TRUE(leaves(hostile));
    // This is asked once, without waiting, so the menu must be gone no later than the item. Both
    // the bar's own state and Qt's popup have to agree.
    EXPECT_FALSE(live.isMenuOpen() || QApplication::activePopupWidget());
    expectWorkingBar();
}

TEST_F(HostileItemTest, LiesAboutItsPixmaps)
{
    EXPECT_TRUE(changesPicture(hostile, u"lie"_s));
    expectWorkingBar();
}

TEST_F(HostileItemTest, NestsMenusAThousandDeep)
{
    hostile.tell(u"nest-menus 1000"_s);
    live.click(hostile, Button::right);
    for (int level = 1; level <= 4; ++level)
        live.choose(u"Level %1"_s.arg(level));
    ASSERT_TRUE(hostile.waitForOutput(u"opened Level 4"_s));

    live.click(sample); // Only closes the menus.
    // expectWorkingBar() clicks the sample next, and with a menu still open that click would only
    // close it.
    ASSERT_TRUE(eventually([&] { return !live.isMenuOpen(); }));
    expectWorkingBar();
}

TEST_F(HostileItemTest, ChangesItsIconAThousandTimesASecond)
{
    const QImage original = live.pictureOf(hostile);
    EXPECT_TRUE(changesPicture(hostile, u"flood"_s));
    expectWorkingBar();

    // The flood ends first, then the original glyph is set once more. Updates may be skipped
    // during the flood, but the picture must end up equal to the first one.
    hostile.tell(u"calm"_s);
    hostile.tell(u"icon "_s + hostile.application().glyph);
    EXPECT_TRUE(eventually([&] { return live.pictureOf(hostile) == original; })) << "The last change was lost.";
}

} // namespace
} // namespace Pellmora
