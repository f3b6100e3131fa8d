/*
 * Tests the settings panel of a node, opened from its card in the editor. openPanel reduces the
 * widget to a single node of the wanted type, the tests work the panel's fields by name, and
 * settings() reads the result from the working copy. Pickers, the shortcut recorder, the file
 * dialog and calendar access are tested through the panel that opens them.
 */
#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraPlatform/Widgets/WidgetInputReading.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

#include "WidgetEditorScene.h"

namespace Pellmora {
namespace {

using namespace Testing;
using enum WidgetNodeType;

QString field(const char* name)
{
    return u"widget.settings."_s + QString::fromUtf8(name);
}

class WidgetNodeSettings : public WidgetEditorScene {
protected:
    /// Makes a node of that type the widget's only one, and opens its panel.
    ViewDriver openPanel(WidgetNodeType type)
    {
        // Finishes a save still waiting from an earlier panel, as EveryTypeHasAPanel calls this
        // repeatedly on one widget. The reset below drops nodes and links but keeps the id, by
        // which the fixture finds the widget.
        model().widgets().workingCopies().saveNow();
        // Switched off, so that no node acts.
        model().widgets().updateWidget(id, [](Widget& widget) { widget = {.id = widget.id, .isActive = false}; });
        const QUuid node = add(type);
        const ViewDriver view = openEditor({900, 700});
        view.click(cardPart(node, "settings"));
        return view;
    }

    template <typename Settings>
    [[nodiscard]] const Settings& settings() const
    {
        // The type asked for must be the one that the node's kind holds, since the result is
        // dereferenced unchecked.
        return *working().nodes.at(0).kind.settings<Settings>();
    }
};

TEST_F(WidgetNodeSettings, EveryTypeHasAPanel)
{
    // Goes through the enumeration, so a new node type is covered without a change here.
    for (const WidgetNodeType type : allCases<WidgetNodeType>()) {
        const ViewDriver view = openPanel(type);
        ASSERT_TRUE(view.has(field("title")));
        Gallery::capture(view, u"widget-node-"_s + rawValue(type));
    }
}

TEST_F(WidgetNodeSettings, TypingKeepsThePanelAndTheKeyboardThroughASave)
{
    const ViewDriver view = openPanel(menuItem);
    view.fill(field("title"), u" My "_s);
    app.bar.clock.advance(WidgetWorkingCopies::saveDelay);
    // Typed without clicking the field again: if the save rebuilt the panel, the focus would be
    // gone and the text lost. The spaces and the markup must come through unaltered.
    view.type(u"<b>item"_s);
    EXPECT_EQ(working().nodes[0].title, u" My <b>item"_s);

    view.fill(field("text"), u"CPU"_s);
    view.choose(field("layout"), u"textLeft"_s);
    view.click(field("showsAtStart"));
    view.click(field("symbol"));
    // Goes straight into the symbol picker's search, which has the keyboard once it opens.
    view.type(u"cpu"_s);
    Gallery::capture(view, u"widget-node-menuItem-symbols"_s);
    view.click(u"symbolPicker.cpu"_s);
    EXPECT_EQ(settings<MenuItemSettings>(),
              (MenuItemSettings{u"cpu"_s, u"CPU"_s, MenuItemSettings::Layout::textLeft, false}));
    EXPECT_FALSE(view.has(u"symbolPicker.grid"_s));
    EXPECT_TRUE(view.has(field("title")));
}

TEST_F(WidgetNodeSettings, SecondsAreClampedAndKeptWhenThePanelClosesOnThem)
{
    const ViewDriver view = openPanel(timer);
    // Values are held between 0.1 and 86400. "x" is no number, so the field goes back to the 86400
    // of the round before.
    for (const auto& [typed, shown] : {std::pair{"0", "0.1"}, {"-4", "0.1"}, {"100000", "86400"}, {"x", "86400"}}) {
        view.fill(field("seconds"), QString::fromUtf8(typed));
        view.press(Qt::Key_Return);
        EXPECT_EQ(view.property(field("seconds"), "text"), shown);
    }
    view.choose(field("startsOn"), u"false"_s);
    view.fill(field("seconds"), u"2.5"_s);
    // Clicks an empty spot near the canvas's lower edge. This closes the panel while 2.5 is still
    // unconfirmed, and the value must be kept.
    view.clickAt(view.pointIn(u"widget.canvas"_s, {0.5, 0.95}));
    EXPECT_FALSE(view.has(field("seconds")));
    EXPECT_EQ(settings<TimerSettings>(), (TimerSettings{2.5, false}));
}

TEST_F(WidgetNodeSettings, MenuEntriesKeepTheirSocketsWhenMoved)
{
    const ViewDriver view = openPanel(menu);
    // A copy taken before the edits, as the entries' ids are needed later to tell which one moved
    // where.
    std::vector<MenuSettings::Entry> expected = settings<MenuSettings>().entries;
    view.fill(field("entry.1.title"), u"Quit"_s);
    view.click(field("entry.1.up"));
    view.click(field("entry.2.remove"));
    expected[1].title = u"Quit"_s;
    // Entries 0, 1, 2, 3 become 1, 0, 2, 3 by the move and 1, 0, 3 by the removal. Comparing whole
    // entries includes their ids, to which the sockets belong.
    EXPECT_EQ(settings<MenuSettings>().entries, (std::vector{expected[1], expected[0], expected[3]}));
    view.click(field("addSeparator"));
    view.click(field("addEntry"));
    // Three entries and the new one have an output; the separator has none.
    EXPECT_EQ(working().nodes[0].kind.outputs().size(), 4);
}

TEST_F(WidgetNodeSettings, AGraphsLinesKeepTheirColoursWhileHidden)
{
    const ViewDriver view = openPanel(graph);
    view.click(field("lineCount.up"));
    view.click(field("width"));
    view.click(field("line.1.hasColor"));
    view.click(field("line.1.inverted"));
    Gallery::capture(view, u"widget-node-graph-colours"_s);
    view.click(field("line.1.fill"));
    Gallery::capture(view, u"widget-node-graph-picker"_s);
    view.click(u"colorPicker.shade"_s);
    view.press(Qt::Key_Escape);
    // Back to one line. The second line loses its input, but its settings must stay in place for
    // when it is shown again.
    view.click(field("lineCount.down"));

    const GraphSettings& chart = settings<GraphSettings>();
    EXPECT_EQ(working().nodes[0].kind.inputs().size(), 1);
    // The width comes from where the click lands on the control, hence the tolerance.
    EXPECT_NEAR(static_cast<double>(chart.width), 108, 2);
    EXPECT_EQ(chart.lines[1].color, (WidgetColor{0.2, 0.5, 1, 1}));
    EXPECT_TRUE(chart.lines[1].inverted);
    EXPECT_GT(chart.lines[1].fill.value().alpha, 0);
}

TEST_F(WidgetNodeSettings, AShortcutIsRecordedKeptOnEscapeAndCleared)
{
    const ViewDriver view = openPanel(hotKey);
    const auto record = [&] {
        view.click(field("shortcut"));
        ASSERT_TRUE(eventually([&] { return view.focused() == field("recorder"); }));
    };
    record();
    Gallery::capture(view, u"widget-node-hotKey-recording"_s);
    // Raises the recorder's signal directly instead of pressing real keys.
    QMetaObject::invokeMethod(&view.item(field("recorder")), "recorded", Q_ARG(int, 40), Q_ARG(int, 6),
                              Q_ARG(QString, u"K"_s));
    // Escape during a second recording must leave the first shortcut in place.
    record();
    view.press(Qt::Key_Escape);
    EXPECT_EQ(view.property(field("shortcut"), "title"), u"⌃⌥K"_s);
    view.click(field("clearShortcut"));
    EXPECT_FALSE(settings<HotKeySettings>().shortcut);
}

TEST_F(WidgetNodeSettings, AFolderCanBeChosenAndTheHomeFolderBecomesATilde)
{
    ASSERT_TRUE(QDir::home().mkpath(u"Reports"_s));
    openPanel(openFile).click(field("choose"));
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    // Finds the name field by the object name that Qt's own dialog gives it, so this needs Qt's
    // dialog and not the platform's.
    dialog->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(u"Reports"_s);
    // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs the
    // file dialog's version.
    static_cast<QDialog*>(dialog)->accept();
    EXPECT_EQ(settings<TargetSettings>().target, u"~/Reports"_s);
}

TEST_F(WidgetNodeSettings, TheCalendarButtonGivesWayOnceAccessIsGranted)
{
    auto& inputs = dynamic_cast<NoWidgetInputs&>(model().widgets().runtime().services().inputs);
    const ViewDriver view = openPanel(nextEvent);
    view.click(field("calendarAccess"));
    EXPECT_EQ(inputs.record().accessRequests, 1);
    inputs.staged.calendarAuthorization = ShelfCalendarAuthorization::authorized;
    // The panel learns of the new authorization through this signal; setting the staged value
    // alone tells it nothing.
    Q_EMIT inputs.calendarChanged();
    EXPECT_FALSE(view.has(field("calendarAccess")));
}

} // namespace
} // namespace Pellmora
