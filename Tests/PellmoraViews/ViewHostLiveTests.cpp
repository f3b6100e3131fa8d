/*
 * Shows a window, a panel and a file dialog on the screen and works them with input while
 * animations run. The results come late, so most checks wait for a property or a window state
 * rather than read it once. The panel is tried with and without a compositor.
 */
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/FileChooser.h>
#include <PellmoraViews/ViewPanel.h>
#include <Support/Foundation/Await.h>
#include <Support/Foundation/Paths.h>
#include <Support/Views/Gallery.h>
#include <Support/Views/ViewStage.h>

#include <QApplication>
#include <QFileDialog>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

View sample(const QString& path)
{
    return {sourcePath(u"Tests/PellmoraViews/%1.qml"_s.arg(path))};
}

// A tip is a top-level window of its own with its text as the title. It has to be exposed, since a
// hidden one may still be in the list.
bool showsTip(const QString& text)
{
    return std::ranges::any_of(QGuiApplication::topLevelWindows(), [&](const QWindow* window) {
        return window->type() == Qt::ToolTip && window->isExposed() && window->title() == text;
    });
}

TEST(ViewWindowLive, TakesRealClicksDragsAndKeysWhileThingsMove)
{
    ViewStage stage;
    // Leaves animations on, so the input has to find its targets while they move.
    stage.theme.setReducesMotion(false);
    const ViewDriver view = stage.open(sample(u"Design/ControlsSample"_s));
    const auto becomes = [&](const char* name, const QVariant& value) {
        return eventually([&] { return view.host().root().property(name) == value; });
    };

    view.click(u"switch"_s);
    EXPECT_TRUE(becomes("flag", false));
    view.choose(u"picker"_s, u"dark"_s);
    EXPECT_TRUE(becomes("choice", u"dark"_s));
    // Ends a tenth of the width beyond the right end, and the value is held at 1.
    view.drag(view.pointIn(u"slider"_s), view.pointIn(u"slider"_s, {1.1, 0.5}));
    EXPECT_TRUE(becomes("number", 1));
    view.click(u"color"_s);
    view.click(u"colorPicker.black"_s);
    view.press(Qt::Key_Escape);
    // Picking black replaces the colour and keeps the opacity 0xcc.
    EXPECT_TRUE(becomes("tint", QColor(0, 0, 0, 0xcc)));
    view.fill(u"field"_s, u"Typed here"_s);
    EXPECT_TRUE(becomes("words", u"Typed here"_s));

    bool closed = false;
    QObject::connect(&view.host(), &ViewHost::closed, [&] { closed = true; });
    view.press(Qt::CTRL | Qt::Key_W);
    EXPECT_TRUE(eventually([&] { return closed; }));

    // A closed window is presented again with the same view. Its flag is still false from the
    // first click, so one more click has to make it true.
    static_cast<ViewWindow&>(view.host()).present();
    ViewDriver(view.host()).click(u"switch"_s);
    EXPECT_TRUE(becomes("flag", true));
}

TEST(ViewPanelLive, PointsAtItsAnchorTakesTheKeyboardAndGrowsWithItsView)
{
    for (const bool hasCompositor : {false, true}) {
        ViewStage stage;
        stage.theme.setHasCompositor(hasCompositor);
        ViewPanel panel(stage.engine, sample(u"PanelSample"_s), {.takesKeyboard = true});
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Close to the right edge and at the top of the screen, so the panel has to open below and
        // may have to shift sideways to fit.
        const QRect anchor(screen.right() - 80, 0, 30, 28);
        panel.presentBeside(anchor);

        const QRect first = panel.frame();
        const ViewDriver view(panel);
        // The frame was read before the driver was made; it must not change afterwards.
        EXPECT_EQ(panel.frame(), first) << "The size must be right before the panel is seen";
        EXPECT_TRUE(screen.contains(first));
        EXPECT_GT(first.top(), anchor.bottom());
        // The arrow points at the middle of the anchor, 15 being half its width of 30, wherever
        // the panel itself ended up.
        EXPECT_EQ(first.x() + panel.root().property("arrowOffset").toInt(), anchor.x() + 15);

        view.type(u"many words that no single line of this panel could ever hold"_s);
        EXPECT_TRUE(eventually([&] { return panel.frame().height() > first.height(); }));
        // The window is larger than the visible frame by the margin on all four sides, and it may
        // follow a new frame a little later.
        EXPECT_TRUE(
            eventually([&] { return panel.window().geometry() == panel.frame() + (QMargins() + panel.margin()); }));

        // Leaves first, so that the next move enters the item and starts its tip.
        view.moveTo({});
        view.moveTo(view.pointIn(u"disabled"_s));
        EXPECT_TRUE(eventually([] { return showsTip(u"<b>Why not</b>"_s); }));
        Gallery::capture(view, hasCompositor ? u"kit-panel"_s : u"kit-panel-shaped"_s);

        view.press(Qt::Key_Escape);
        // The tip is a separate window and has to go along with the panel.
        EXPECT_TRUE(eventually([&] { return !panel.isShown() && !showsTip(u"<b>Why not</b>"_s); }));
    }
}

TEST(FileChooserLive, AnswersWithTheDestinationWithoutBlocking)
{
    const QTemporaryDir folder;
    FileChooser chooser;
    chooser.folder = folder.path();
    QString chosen;
    QObject::connect(&chooser, &FileChooser::chosen, [&](const QString& path) { chosen = path; });

    chooser.chooseDestination(u"Pellmora.settings"_s);
    // Reaching this line with the dialog still open shows that choosing did not block. The cast
    // gives null if another dialog, or none, is active.
    QDialog* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    dialog->accept();
    EXPECT_EQ(chosen, folder.filePath(u"Pellmora.settings"_s));
    // Runs what closing the dialog left pending while the chooser and the folder still exist.
    settle();
}

} // namespace
} // namespace Pellmora
