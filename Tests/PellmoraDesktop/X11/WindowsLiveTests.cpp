/*
 * Checks launching, activation, screens, workspaces and panel windows against a live X11 window
 * manager. Witness windows of another program play the user's work, and command-line tools such as
 * `wmctrl` and `picom` change the desktop from outside. Panels are tested with a disc-shaped
 * window laid over the witness: screen pixels tell which of the two is visible, and click and key
 * counts on both sides tell which one got the input. State that other processes change is mostly
 * polled, since it arrives late.
 */
#include <PellmoraDesktop/Applications/Launcher.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/Screens/X11Screens.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraDesktop/Windows/PanelWindow.h>
#include <PellmoraDesktop/X11/X11ActiveWindow.h>
#include <PellmoraFoundation/Files.h>
#include <Support/Live/LiveFacilities.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/ScreenPixels.h>

#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>

namespace Pellmora::Testing {
namespace {

/// A disc that lies over the witness's window.
class Disc final : public QRasterWindow {
public:
    // Both points are screen coordinates within the window, which covers 200 to 400 on each axis.
    // The corner point is 95 away from the center on both axes, about 134 in all, and so lies
    // outside the disc's radius of 100.
    static constexpr QPoint center{300, 300};
    static constexpr QPoint corner{205, 205};

    // The outline is a later member than the panel and does not exist yet when the panel is built,
    // so the shape is handed over in the body. That happens before `show()`, so the window is
    // already cut to the disc when it appears.
    Disc(const DesktopTheme& theme, PanelOptions options, QColor color = Qt::red)
        : panel(*this, theme, options)
        , m_color(color)
    {
        setGeometry(200, 200, 200, 200);
        m_outline.addEllipse(0, 0, 200, 200);
        panel.setShape(m_outline);
        show();
    }

    PanelWindow panel;
    int clicks = 0;
    QString typed;

private:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillPath(m_outline, m_color); }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
    void keyPressEvent(QKeyEvent* event) override { typed += event->text(); }

    QColor m_color;
    QPainterPath m_outline;
};

// Reads the screen and not the window's own drawing, so the result includes whatever lies on top
// or shows through. It polls because painting reaches the screen with a delay.
bool shows(QPoint point, QColor color)
{
    return eventually([&] { return ScreenPixels::colorAt(point) == color; });
}

using X11Windows = LiveFacilities;

TEST_F(X11Windows, ApplicationsComeForwardAndGo)
{
    const auto witness = startWitness();
    EXPECT_EQ(desktop.applications.menuBarOwner().value().bundleIdentifier, "xev");

    // The launcher is asked for the identifier `org.x.Logo`, which is the name of this desktop
    // entry without its suffix.
    const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + "/applications";
    Files::createFolders(folder);
    Files::writeAtomically(folder + "/org.x.Logo.desktop",
                           "[Desktop Entry]\nType=Application\nName=Logo\nExec=xlogo %F");
    ASSERT_TRUE(desktop.launcher.openApplication("org.x.Logo"));
    // Rules out 0 as well, which means that nothing is in front, so a gap between the two programs
    // does not pass for the launched one.
    ASSERT_TRUE(eventually([&] { return frontmost() != 0 && frontmost() != witness->processID(); }));
    EXPECT_EQ(desktop.applications.frontmost().value().name, "Logo");
    runProgram("kill", {QString::number(frontmost())});
    EXPECT_TRUE(eventually([&] { return !desktop.applications.findByIdentifier("org.x.Logo"); }));

    // Another witness is started so that activating the first one has something to change.
    const auto second = startWitness();
    EXPECT_TRUE(desktop.applications.activate(witness->processID()));
    EXPECT_TRUE(eventually([&] { return frontmost() == witness->processID(); }));
    EXPECT_FALSE(desktop.launcher.openApplication("not.installed"));
}

TEST_F(X11Windows, ThisApplicationIsInFrontWithoutAWindowUntilTheUserReturnsToWork)
{
    const auto witness = startWitness();
    const std::int32_t own = desktop.applications.own().processID;
    EXPECT_TRUE(desktop.applications.activate(own));
    // Read without waiting: the application counts as frontmost at once, although this test shows
    // no window of its own that could become active.
    EXPECT_EQ(frontmost(), own);
    RealInput::click(insideWitness);
    EXPECT_TRUE(eventually([&] { return frontmost() == witness->processID(); }));
}

TEST_F(X11Windows, FullScreenAndWorkspacesChangeTheActiveSpace)
{
    const auto witness = startWitness();
    // The visible frame leaves out the top 28 of the screen: 28 + 872 = 900.
    EXPECT_EQ(desktop.screens.active().value().visibleFrame, QRectF(0, 28, 1440, 872));
    runProgram("wmctrl", {"-r", ":ACTIVE:", "-b", "add,fullscreen"});
    EXPECT_TRUE(eventually([&] { return desktop.screens.activeSpaceIsFullScreen(); }));
    // `wmctrl` counts workspaces from 0, so this is the second one. The full-screen window stays
    // behind on the first, which leaves neither a full-screen space nor a frontmost application.
    runProgram("wmctrl", {"-s", "1"});
    EXPECT_TRUE(eventually([&] { return !desktop.screens.activeSpaceIsFullScreen() && frontmost() == 0; }));
    // Returns to the first workspace so that the display is not left on an empty one.
    runProgram("wmctrl", {"-s", "0"});
}

TEST_F(X11Windows, TheFocusedScreenIsThatOfTheActiveWindowOrNone)
{
    int changes = 0;
    QObject::connect(&desktop.screens, &Screens::focusedScreenChanged, [&] { ++changes; });
    const auto witness = startWitness();
    EXPECT_TRUE(eventually([&] { return desktop.screens.focused() == desktop.screens.primary(); }));
    runProgram("wmctrl", {"-s", "1"});
    EXPECT_TRUE(eventually([&] { return !desktop.screens.focused() && frontmost() == 0; }));
    // Without an active window no screen is focused, but `active()` still gives one by falling
    // back to the primary screen.
    EXPECT_EQ(desktop.screens.active(), desktop.screens.primary());
    // One change from none to the primary screen and one back to none. The count is read before
    // the switch below, which could add another.
    EXPECT_EQ(changes, 2);
    runProgram("wmctrl", {"-s", "0"});
}

TEST_F(X11Windows, TheNotchWidthDefaultGivesThePrimaryScreenANotch)
{
    EXPECT_EQ(desktop.screens.primary().value().notch(), std::nullopt);
    MemoryDefaults notched;
    notched.set("NotchWidth", 180);
    const X11ActiveWindow activeWindow(*x11);
    // A second `X11Screens` on the same connection reads its own defaults, so the fixture's
    // screens keep having no notch.
    const X11Screens screens(*x11, activeWindow, notched);
    const Screen primary = screens.all().value(0);
    EXPECT_EQ(primary.id, desktop.screens.primary().value().id);
    EXPECT_EQ(primary.notchWidth, 180);
    EXPECT_EQ(primary.notch().value().width(), 180);
}

TEST_F(X11Windows, APanelShowsAndTakesClicksOnlyInsideItsShapeWithOrWithoutACompositor)
{
    const auto witness = startWitness();
    Disc disc(desktop.theme, {});
    std::optional<ChildProcess> compositor;
    // Round 1 runs without a compositor and round 2 with one. Each round sends one click to the
    // disc and one past its edge to the witness, so both totals must equal the round number.
    for (const int round : {1, 2}) {
        ASSERT_TRUE(eventually([&] { return desktop.theme.hasCompositor() == compositor.has_value(); }));
        EXPECT_TRUE(shows(Disc::center, Qt::red));
        // White is the witness's window, seen where the panel's rectangle extends beyond its
        // shape.
        EXPECT_TRUE(shows(Disc::corner, Qt::white));

        RealInput::click(Disc::center);
        RealInput::click(Disc::corner);
        EXPECT_TRUE(
            eventually([&] { return disc.clicks == round && witness->output().count("ButtonPress") == round; }));
        // Only true at the end of round 1. Round 2 then starts by waiting until the theme has
        // noticed the compositor.
        if (!compositor)
            compositor.emplace("picom", QStringList{"--config", "/dev/null", "--backend", "xrender", "--no-vsync"});
    }

    disc.panel.setIgnoresMouse(true);
    RealInput::click(Disc::center);
    // Two presses came from the corner clicks, and the third is this one at the center, which now
    // falls through the disc.
    EXPECT_TRUE(eventually([&] { return witness->output().count("ButtonPress") == 3; }));
    compositor.reset();
    EXPECT_TRUE(eventually([&] { return !desktop.theme.hasCompositor(); }));
}

TEST_F(X11Windows, APanelBorrowsTheKeyboardWithoutComingToTheFront)
{
    const auto witness = startWitness();
    int deactivations = 0;
    // Ends the connection to the application list, which outlives this test body, before
    // `deactivations` goes out of scope.
    const QObject receiver;
    QObject::connect(&desktop.applications, &RunningApplications::deactivated, &receiver, [&] { ++deactivations; });

    Disc disc(desktop.theme, {.takesKeyboard = true});
    int borrowed = 0;
    QObject::connect(&disc.panel, &PanelWindow::keyboardTaken, &receiver, [&] { ++borrowed; });
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one list.
    for (const auto dismiss : {+[](Disc& panel) { panel.hide(); }, +[](Disc& panel) { panel.close(); }}) {
        // Qt reports the loss of focus late, so after the first round the panel may still look active before it has
        // taken the keyboard back.
        const int earlier = borrowed;
        disc.show();
        ASSERT_TRUE(eventually([&] { return borrowed == earlier + 1 && disc.isActive(); }));
        RealInput::key("p");
        // Takes the text and empties it in one step, so the second round does not find the first
        // round's "p".
        EXPECT_TRUE(eventually([&] { return std::exchange(disc.typed, {}) == "p"; }));

        const qsizetype before = witness->output().count("KeyPress");
        dismiss(disc);
        RealInput::key("w");
        // Exactly one more key press shows that the keyboard went back to the witness as soon as
        // the panel was dismissed.
        EXPECT_TRUE(eventually([&] { return witness->output().count("KeyPress") == before + 1; }));
    }
    // The panel had the keyboard twice, yet no application was ever reported as having lost its
    // place in front.
    EXPECT_EQ(deactivations, 0);
}

TEST_F(X11Windows, APanelStaysBehindThoseOfAHigherLevel)
{
    const Disc front(desktop.theme, {.level = WindowLevel::popUpMenu}, Qt::blue);
    ASSERT_TRUE(shows(Disc::center, Qt::blue));
    Disc back(desktop.theme, {.level = WindowLevel::floating});
    // Moves the red disc's center to 350. The point (430, 300) is then 80 from that center but 130
    // from the blue one, so only red covers it. At (300, 300) both discs overlap, and blue must
    // win although red was shown later.
    back.setX(250);
    ASSERT_TRUE(shows({430, 300}, Qt::red));
    EXPECT_TRUE(shows(Disc::center, Qt::blue));
}

} // namespace
} // namespace Pellmora::Testing
