/*
 * Drives the widget editor on live services and a real status bar: it creates a widget, places a
 * timer, a CPU reading and a menu item, links them by dragging and watches the item grow on the
 * bar. LiveEditor bundles the hub with its settings window. buildLoadWidget destroys its instance
 * on return, so the test's second instance acts as a restart that has to rely on the saved
 * configuration.
 */
#include <PellmoraApp/Hub/LiveServices.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraApp/Shell/SettingsPageFactory.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraPlatform/StatusItems/WidgetStatusHosting.h>
#include <Support/Live/ChildProcess.h>
#include <Support/Live/RealInput.h>
#include <Support/Platform/RunningPellmora.h>

#include "WidgetEditorScene.h"

namespace Pellmora {
namespace {

using namespace Testing;

/// The hub on the live services, with its real bar, and the settings window on the widgets page.
struct LiveEditor {
    LiveEditor()
    {
        model.navigation().setPage(SettingsPage::widgets);
        settings->window().window().setGeometry(60, 80, 1320, 720);
        settings->window().present();
    }

    // Needs a widget open in the editor, as the optional id is unwrapped without a check.
    [[nodiscard]] const Widget& working() const
    {
        return *model.widgets().workingCopies().working(model.navigation().editingWidget().value());
    }

    /// Finds a node in the library, adds it and drags it aside.
    QUuid place(const ViewDriver& view, const QString& query, const QString& entry, QPointF translation) const
    {
        view.fill(u"widget.library.search"_s, query);
        view.click(u"widget.library."_s + entry);
        // Relies on the library appending the new node, so the last one is the one just clicked.
        const QUuid node = working().nodes.back().id;
        const QPointF header = view.pointIn(cardPart(node, "header"));
        view.drag(header, header + translation);
        return node;
    }

    // The order of the members matters: the model takes its dependencies from the services and the
    // window works on the model, so destruction in reverse takes the window down first and the
    // warning guard last.
    QmlWarningGuard warnings;
    LiveServices services;
    AppModel model{services.dependencies()};
    const std::unique_ptr<SettingsWindowController> settings =
        makeSettingsWindow(SettingsContext{model}, model.dependencies().views);
};

void buildLoadWidget()
{
    LiveEditor editor;
    const ViewDriver view(editor.settings->window());
    const auto widgets = [&]() -> auto& { return editor.model.configuration().preferences.widgets.widgets; };
    view.click(u"widgets.new"_s);
    ASSERT_TRUE(eventually([&] { return widgets().size() == 1; }));
    view.click(u"widgets.card."_s + Text::uuidString(widgets()[0].id));

    const QUuid ticker = editor.place(view, u"timer"_s, u"triggers-0"_s, {-70, -60});
    const QUuid load = editor.place(view, u"cpu"_s, u"input-0"_s, {170, -60});
    const QUuid item = editor.place(view, u"menu"_s, u"menuItems-0"_s, {420, -60});
    // The third card started at 568 - 420 = 148, so the drag counted one to one.
    EXPECT_EQ(editor.working().nodes[2].x, 568);

    view.drag(cardPart(load, "output.out"), cardPart(item, "input.image"));
    EXPECT_TRUE(editor.working().links.empty()) << "A number is no image";
    EXPECT_FALSE(view.has(u"widget.pendingLink"_s));
    view.drag(cardPart(ticker, "output.out"), cardPart(load, "input.in"));

    const auto itemWidth = [&] {
        const auto items = editor.model.widgetHost().observations(ProductIdentifiers::application);
        return items.empty() ? 0 : items.front().frame.value_or(QRectF()).width();
    };
    // The icon's width has to be measured before the text is linked, or there is nothing to
    // compare the growth with.
    ASSERT_TRUE(eventually([&] { return itemWidth() > 0; }));
    const double iconWidth = itemWidth();
    view.drag(cardPart(load, "output.out"), cardPart(item, "input.text"));
    EXPECT_TRUE(eventually([&] { return itemWidth() > iconWidth; })) << "The item shows the load";

    RealInput::keyDown(u"ctrl"_s);
    view.scroll(cardPart(load, "header"), 10);
    RealInput::keyUp(u"ctrl"_s);
    EXPECT_TRUE(eventually([&] { return view.property(u"widget.canvas.area"_s, "zoom") == 0.5; }));

    view.click(cardPart(item, "settings"));
    view.fill(u"widget.settings.title"_s, u"Processor"_s);
    view.press(Qt::Key_Escape);
    view.click(u"settings.sidebar.general"_s);
    // Read without waiting, because leaving the editor's page saves at once. The two links are
    // timer to load and load to text; the refused image link left no trace.
    const Widget saved = RunningPellmora::stored().preferences.widgets.widgets.at(0);
    EXPECT_EQ(saved.node(item)->title, u"Processor"_s);
    EXPECT_EQ(saved.links.size(), 2);
}

TEST(LiveWidgetEditor, AWidgetBuiltByHandAppearsOnTheBarAndSurvivesARestart)
{
    // The here-string needs bash, and exec makes the child process the daemon itself rather than a
    // shell around it.
    const ChildProcess keyring(
        u"bash"_s, {u"-c"_s, u"exec gnome-keyring-daemon --foreground --unlock --components secrets <<<secret"_s});
    // Blocks until the daemon owns its bus name, so that the hub doesn't look for it too early.
    runProgram(u"gdbus"_s, {u"wait"_s, u"--session"_s, u"org.freedesktop.secrets"_s});
    // A failed ASSERT in the helper returns from the helper alone; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(buildLoadWidget());

    const LiveEditor restarted;
    restarted.model.widgets().applyWidgets();
    const auto items = [&] { return restarted.model.widgetHost().observations(ProductIdentifiers::application); };
    EXPECT_TRUE(eventually([&] { return items().size() == 1; }));
}

} // namespace
} // namespace Pellmora
