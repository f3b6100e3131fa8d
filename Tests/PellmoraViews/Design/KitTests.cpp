/*
 * Drives the sample views as a user would, by pointer, wheel and keyboard, and checks what arrives
 * in the sample's own properties. The controls request changes of a shared model on the root item:
 * switch and check box both set flag, while segments, picker and radios all set choice. Steps
 * within a test therefore build on each other, and their order matters. Other tests take gallery
 * pictures, scan the QML files for raw text items, and try popups, sheets and scrolling.
 */
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Await.h>
#include <Support/Foundation/Paths.h>
#include <Support/Views/Gallery.h>
#include <Support/Views/ViewStage.h>

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QQuickItem>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

class Kit : public testing::Test {
protected:
    static View sample(const QString& name) { return {sourcePath(u"Tests/PellmoraViews/Design/%1.qml"_s.arg(name))}; }
    // Reads the model on the root item rather than the control, so a value proves that the request
    // got through.
    static QVariant value(const ViewDriver& view, const char* name) { return view.host().root().property(name); }

    ViewStage stage;
};

TEST_F(Kit, EveryViewOfTheProgramIsFreeOfRichText)
{
    // The one file that may contain a raw Text item, as it wraps it for the others.
    const QString label = ViewEngine::urlOf(u"Pellmora.Views.Label"_s).toLocalFile();
    // Finds Text at the start of a line or as the value of a property, as in "contentItem: Text
    // {". TextField or a name that merely ends in Text does not match.
    const QRegularExpression rawText(uR"((^\s*|: )Text \{)"_s, QRegularExpression::MultilineOption);
    int views = 0;
    for (QDirIterator entries(buildPath(u"share/pellmora/qml"_s), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         entries.hasNext();) {
        QFile file(entries.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The equality checks both ways: other files must not match and Label's own must, which
        // also shows that the pattern still finds something.
        EXPECT_EQ(QString::fromUtf8(file.readAll()).contains(rawText), file.fileName() == label)
            << qPrintable(file.fileName()) << " must show text with Label";
        ++views;
    }
    // A wrong or empty folder would let the loop pass without looking at a single file.
    EXPECT_GT(views, 100);
}

TEST_F(Kit, GalleryOfControls)
{
    const ViewDriver view = stage.open(sample(u"ControlsSample"_s));
    Gallery::capture(view, u"kit-controls"_s);
    view.click(u"color"_s);
    Gallery::capture(view, u"kit-color-picker"_s);
}

TEST_F(Kit, GalleryOfAPageAndItsPopups)
{
    const ViewDriver view = stage.openPage(sample(u"PageSample"_s), {640, 680});
    Gallery::capture(view, u"kit-page"_s);
    for (const QString& popup : {u"alert"_s, u"symbols"_s}) {
        view.click(u"open."_s + popup);
        Gallery::capture(view, u"kit-"_s + popup);
        // Closes the popup, so that the next one opens from a free page.
        view.press(Qt::Key_Escape);
    }
    view.choose(u"menu"_s, u"more"_s);
    // A capture fails on Chinese text in an English view; these two words are named as expected.
    Gallery::capture(view, u"kit-menu"_s, {u"通用"_s, u"删除"_s});
}

TEST_F(Kit, ControlsRequestWhatThePointerAsksFor)
{
    const ViewDriver view = stage.open(sample(u"ControlsSample"_s));
    // The flag starts as true, so the click turns it off, and the check box below turns the same
    // flag on again.
    view.click(u"switch"_s);
    EXPECT_EQ(value(view, "flag"), false);
    view.click(u"check"_s);
    EXPECT_EQ(value(view, "flag"), true);
    view.click(u"segments.dark"_s);
    EXPECT_EQ(value(view, "choice"), u"dark"_s);
    view.choose(u"picker"_s, u"system"_s);
    EXPECT_EQ(value(view, "choice"), u"system"_s);
    view.click(u"radios.light"_s);
    EXPECT_EQ(value(view, "choice"), u"light"_s);
    // Lets go a fifth of the slider's width beyond its left end; the value is held at 0.
    view.drag(view.pointIn(u"slider"_s), view.pointIn(u"slider"_s, {-0.2, 0.5}));
    EXPECT_EQ(value(view, "number").toDouble(), 0);
    for (int step = 0; step < 3; ++step)
        view.click(u"stepper.up"_s);
    // Compared exactly. Adding 0.1 three times in floating point gives 0.30000000000000004, so the
    // stepper has to round its result.
    EXPECT_EQ(value(view, "number").toDouble(), 0.3);

    view.click(u"color"_s);
    view.fill(u"colorPicker.code"_s, u"ff8000"_s);
    view.press(Qt::Key_Return);
    // HexArgb puts the opacity first. The typed code has six digits and replaces the colour, while
    // the opacity cc stays.
    EXPECT_EQ(value(view, "tint").value<QColor>().name(QColor::HexArgb), u"#ccff8000"_s);
}

TEST_F(Kit, ControlsWorkByKeyboardAlone)
{
    const ViewDriver view = stage.open(sample(u"ControlsSample"_s));
    view.tabTo(u"switch"_s);
    view.press(Qt::Key_Space);
    EXPECT_EQ(value(view, "flag"), false);

    view.tabTo(u"segments"_s);
    view.press(Qt::Key_Right);
    view.press(Qt::Key_Right);
    EXPECT_EQ(value(view, "choice"), u"dark"_s);

    view.tabTo(u"picker"_s);
    // Space opens the list, Up goes from dark to the light above it, and Return takes it. The
    // focus must then be back on the picker.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Return})
        view.press(key);
    EXPECT_EQ(value(view, "choice"), u"light"_s);
    EXPECT_EQ(view.focused(), u"picker"_s);

    view.tabTo(u"slider"_s);
    view.press(Qt::Key_End);
    view.press(Qt::Key_Left);
    // End goes to 1, and Left takes one step of 0.1 back.
    EXPECT_EQ(value(view, "number").toDouble(), 0.9);

    view.tabTo(u"area"_s);
    // Tab has to leave the text area instead of being typed into it, or the keyboard would be
    // caught there.
    view.press(Qt::Key_Tab);
    EXPECT_NE(view.focused(), u"area"_s);

    // A screen reader hears which way the disclosure stands.
    view.tabTo(u"disclosure.toggle"_s);
    // Asks the accessible interface anew each time, so the answer is the current one.
    const auto spoken = [&] {
        return QAccessible::queryAccessibleInterface(&view.item(u"disclosure.toggle"_s))
            ->text(QAccessible::Description);
    };
    view.press(Qt::Key_Left);
    EXPECT_EQ(spoken(), u"Collapsed"_s);
    view.press(Qt::Key_Right);
    EXPECT_EQ(spoken(), u"Expanded"_s);
}

TEST_F(Kit, ARefusedChangeSnapsBack)
{
    const ViewDriver view = stage.open(sample(u"ControlsSample"_s));
    // From here on the sample turns requests down, so the controls have to show the model's values
    // again and not what the user did last.
    view.host().root().setProperty("refuses", true);
    view.click(u"switch"_s);
    view.click(u"segments.dark"_s);
    view.clickAt(view.pointIn(u"slider"_s, {0.95, 0.5}));
    view.fill(u"field"_s, u"other"_s);
    view.fill(u"area"_s, u"other"_s);
    // Moves the focus out of the area, which ends the last edit before the checks.
    view.press(Qt::Key_Tab);

    EXPECT_EQ(view.property(u"switch"_s, "on"), true);
    EXPECT_EQ(view.property(u"segments.light"_s, "selected"), true);
    EXPECT_EQ(view.property(u"slider"_s, "fraction").toDouble(), 0.5);
    // The tags are part of the expected text: a field shows markup as it was written.
    EXPECT_EQ(view.property(u"field"_s, "text"), u"<b>plain</b>"_s);
    EXPECT_EQ(view.property(u"area"_s, "text"), u"<b>plain</b>"_s);
}

TEST_F(Kit, FieldsTakeWhatMakesSenseAndDropTheRest)
{
    // A time may lack its colon or minutes, and 24:00 is held at 23:59. A number may have a
    // decimal comma and is rounded to tenths, so 0,26 becomes 0.3. Text that is no number, or
    // none, brings back the 0.3 of the row before, so the order of the rows matters; 7 is held at
    // the upper end, 1.
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"time.text", "7:05", "07:05"}, {"time.text", "2359", "23:59"}, {"time.text", "24:00", "23:59"},
        {"time.text", "8", "08:00"},    {"number", "0,26", "0.3"},      {"number", "many", "0.3"},
        {"number", "", "0.3"},          {"number", "7", "1"},
    };
    const ViewDriver view = stage.open(sample(u"ControlsSample"_s));
    for (const auto& [field, typed, shown] : cases) {
        view.fill(field, typed);
        view.press(Qt::Key_Return);
        EXPECT_EQ(view.property(field, "text").toString(), shown) << typed;
    }
}

TEST_F(Kit, TheEditMenuActsOnTheSelection)
{
    const ViewDriver view = stage.open(sample(u"ControlsSample"_s));
    view.fill(u"field"_s, u"moved"_s);
    // The right click that follows must keep this selection, or there would be nothing to cut.
    view.press(Qt::CTRL | Qt::Key_A);
    view.click(u"field"_s, Qt::RightButton);
    view.click(u"edit.cut"_s);
    EXPECT_EQ(value(view, "words"), u""_s);
    view.click(u"area"_s, Qt::RightButton);
    view.click(u"edit.paste"_s);
    // The field and the area edit the same words, so the paste brings back what the cut had
    // emptied.
    EXPECT_EQ(value(view, "words"), u"moved"_s);
}

TEST_F(Kit, PopupsFollowTheModelAndNeverOutliveTheirPage)
{
    const ViewDriver view = stage.openPage(sample(u"PageSample"_s), {640, 400});
    QQuickItem& page = view.item(u"page"_s);

    view.click(u"open.alert"_s);
    view.press(Qt::Key_Return);
    EXPECT_EQ(page.property("last"), u""_s) << "Return must not confirm what destroys";
    // This click also shows that Return has left the alert open.
    view.click(u"alert.confirm"_s);
    EXPECT_EQ(page.property("last"), u"confirmed"_s);
    // A closed popup gives the focus back to the button that opened it.
    EXPECT_EQ(view.focused(), u"open.alert"_s);

    view.click(u"open.symbols"_s);
    // Typed without a click first, so the search must have the focus on opening; it also has to
    // ignore case.
    view.type(u"STAR.f"_s);
    view.click(u"symbolPicker.star.fill"_s);
    EXPECT_EQ(page.property("last"), u"star.fill"_s);
    view.click(u"open.symbols"_s);
    // A click outside closes the popup and clears the model's open.
    view.clickAt({2, 2});
    EXPECT_EQ(page.property("open"), u""_s);

    view.choose(u"menu"_s, u"more"_s);
    view.click(u"menu.inner"_s);
    EXPECT_EQ(page.property("last"), u"inner"_s);

    view.click(u"open.alert"_s);
    // Hiding the page must close its alert and clear open as well, or the alert would be back when
    // the page is shown again.
    page.setVisible(false);
    view.settle();
    EXPECT_FALSE(view.has(u"alert.confirm"_s));
    EXPECT_EQ(page.property("open"), u""_s);
    page.setVisible(true);
    // Shown once on opening and once just now.
    EXPECT_EQ(page.property("timesShown"), 2);
}

TEST_F(Kit, APageScrollsWithTheWheelAndFollowsTheKeyboard)
{
    const ViewDriver view = stage.openPage(sample(u"PageSample"_s), {640, 240});
    view.scroll(u"stage"_s, 2);
    // One notch is 64, so two make 128.
    EXPECT_EQ(view.property(u"stage"_s, "contentY"), 128);
    view.scroll(u"stage"_s, -5);
    // Five notches back would lead to 128 - 320 = -192; the page stops at its top.
    EXPECT_EQ(view.property(u"stage"_s, "contentY"), 0);
    view.tabTo(u"open.alert"_s);
    // The scene is 240 high, so a smaller y means that the page has scrolled far enough to bring
    // the button's top into view.
    EXPECT_LT(view.item(u"open.alert"_s).mapToScene({}).y(), 240);
}

// A layout goes on using the rows taken from it until it is next laid out, even once they are deleted.
TEST_F(Kit, AScrollingColumnMakesRoomForItsBarOnlyOnceItsRowsAreLaidOut)
{
    const ViewDriver view = stage.open(sample(u"ScrollSample"_s));
    QQuickItem& area = view.item(u"area"_s);
    ASSERT_EQ(area.property("gutter"), 0);

    area.setProperty("topPadding", 400);
    view.host().root().setProperty("rows", 2);
    // Rows taken away are deleted later through the event loop. Naming the event type forces that
    // now, before the other posted events run, so the column meets its deleted rows before it is
    // laid out again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(eventually([&] { return area.property("gutter").toDouble() > 0; }));
}

TEST_F(Kit, OnlyTheFrontmostSheetTakesReturnAndEscape)
{
    const ViewDriver view = stage.open(sample(u"SheetSample"_s));
    view.type(u"Work"_s);
    view.press(Qt::Key_Return);
    // One Return does two things in order: the field hands over its text, then the sheet saves it.
    EXPECT_EQ(value(view, "saved"), u"Work"_s) << "The field must commit before the sheet accepts";

    view.click(u"ask"_s);
    ASSERT_TRUE(view.has(u"question.cancel"_s));
    view.press(Qt::Key_Escape);
    EXPECT_FALSE(view.has(u"question.cancel"_s));
    // The first Escape belongs to the question in front; the sheet behind it must still be open
    // for the second.
    EXPECT_EQ(value(view, "editing"), true);
    view.press(Qt::Key_Escape);
    EXPECT_FALSE(view.has(u"name"_s));
}

TEST_F(Kit, TheWheelScrollsTheInnermostViewThatHasMoreToShow)
{
    const ViewDriver view = stage.open(sample(u"SheetSample"_s));
    view.scroll(u"list"_s, 1);
    EXPECT_EQ(view.property(u"list"_s, "contentY"), 64);
    EXPECT_EQ(view.property(u"outer"_s, "contentY"), 0);
    view.scroll(u"note"_s, 1);
    // The list scrolled by itself, but the note has nothing more to show yet, so the wheel passes
    // on to the outer view.
    EXPECT_EQ(view.property(u"outer"_s, "contentY"), 64);

    const double oneLine = view.item(u"note"_s).height();
    view.click(u"note"_s);
    for (int line = 0; line < 6; ++line) {
        view.type(u"line"_s);
        view.press(Qt::Key_Return);
    }
    // Six lines were typed, yet the note stops growing between two and three times its first
    // height.
    EXPECT_THAT(view.item(u"note"_s).height(), testing::AllOf(testing::Gt(2 * oneLine), testing::Lt(3 * oneLine)));
    view.scroll(u"note"_s, -1);
    Gallery::capture(view, u"kit-sheet"_s);
}

} // namespace
} // namespace Pellmora
