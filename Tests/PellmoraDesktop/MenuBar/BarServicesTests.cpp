/*
 * Checks that the services of the menu bar agree with one another about the same status items: the
 * window list, accessibility, capture and the overlay. The fixture gives each test two items on a
 * fresh rig. A test changes an item, the screens, the theme or the overlay, then reads the outcome
 * back through the facilities, which know an item by its window number or by its owner's process
 * ID. Window numbers and elements taken before a change are used again after it to show what stays
 * valid.
 */
#include <Support/Desktop/MenuBarRig.h>

#include <QMenu>
#include <QPainter>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

class BarServicesTest : public testing::Test {
protected:
    // Matches by window number, so an item that the options filter out gives nullopt rather than a
    // failure; tests use that to tell listed from shown.
    std::optional<WindowRow> rowOf(const StatusItem& of, WindowListOptions options = {}) const
    {
        const auto rows = bar.windows.rows(options);
        const auto row = std::ranges::find(rows, of.windowNumber(), &WindowRow::number);
        return row == rows.end() ? std::nullopt : std::optional(*row);
    }

    // Takes the first child of the owner's extras menu bar, so it fits only owners with a single
    // item. A missing bar makes value() throw, which fails the test.
    AccessibilityElement elementOf(const StatusItem& of) const
    {
        const auto extras = bar.accessibility.extrasMenuBar(AccessibilityElement::application(of.owner().processID));
        return bar.accessibility.children(extras.value()).value().at(0);
    }

    MenuBarRig rig;
    // Comes from the rig, so the rig must be declared first. The pusher is added before the item
    // and so stands to its right, where its growth moves the item left.
    MenuBarFacilities bar = rig.facilities();
    StatusItem& pusher = rig.add(u"org.example.pusher"_s, u"pusher"_s);
    StatusItem& item = rig.add(u"org.example.app"_s, u"status"_s);
};

TEST_F(BarServicesTest, AnItemThatIsPushedOffKeepsItsWindowElementAndPicture)
{
    const AccessibilityElement element = elementOf(item);
    const QImage picture = bar.capture.capture(item.windowNumber());
    // A clear corner and a solid centre show that the picture has content, so the comparison at
    // the end cannot pass on two blank images.
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(picture.pixelColor(picture.rect().center()).alpha(), 255);

    // Far wider than the 1440 points of the bar, so the item to its left ends up beyond the
    // screen's left edge.
    pusher.setLength(10'000);

    EXPECT_FALSE(rowOf(item, {.onScreenOnly = true}));
    EXPECT_EQ(elementOf(item), element);
    EXPECT_EQ(bar.accessibility.frame(element), rowOf(item).value().frame);
    EXPECT_EQ(bar.accessibility.identifier(element), u"status"_s);
    EXPECT_EQ(bar.capture.capture(item.windowNumber()), picture);
}

TEST_F(BarServicesTest, AnItemThatHasGoneIsNotMistakenForItsSuccessor)
{
    const AccessibilityElement element = elementOf(item);
    const WindowNumber window = item.windowNumber();

    // The successor has the same bundle identifier and name, so only the window number and the
    // process ID can tell the two apart.
    rig.remove(item);
    rig.add(u"org.example.app"_s, u"status"_s);

    EXPECT_FALSE(bar.windows.frame(window));
    EXPECT_TRUE(bar.capture.capture(window).isNull());
    EXPECT_EQ(bar.accessibility.frame(element), std::unexpected(AccessibilityError::invalidUIElement));
    EXPECT_EQ(bar.accessibility.extrasMenuBar(AccessibilityElement::application(element.processID)),
              std::unexpected(AccessibilityError::noValue));
}

TEST_F(BarServicesTest, AMenuIsListedUnderItsItemsOwnerFromTheClickUntilItCloses)
{
    const auto front = [&] { return bar.windows.rows({}).front(); };
    QMenu menu;
    menu.addAction(u"Entry"_s);

    item.expectMenu();
    // The row is listed before any menu is shown, and showMenu must keep its number, so a client
    // that saw the window at the click can go on following it.
    const WindowRow expected = front();
    EXPECT_EQ(expected.layer, WindowLayer::popUpMenu);
    EXPECT_EQ(expected.ownerPID, item.owner().processID);

    item.showMenu(menu);
    EXPECT_EQ(front().number, expected.number);
    EXPECT_EQ(front().frame, QRectF(menu.geometry()));

    menu.close();
    EXPECT_EQ(front().layer, WindowLayer::status);
}

TEST_F(BarServicesTest, ItemsFollowTheActiveScreenAndLeaveUnderAFullScreenWindow)
{
    rig.desktop.screens.setScreens(
        {FakeScreens::screen(1, {0, 0, 1440, 900}), FakeScreens::screen(2, {1440, 0, 1000, 800})});
    const double left = item.frame()->left();

    rig.desktop.screens.setActiveScreen(2);
    // Items are packed from the right edge, which goes from 1440 to 1440 + 1000 = 2440, so the
    // item moves by 1000 although the second screen starts at 1440.
    EXPECT_EQ(item.frame()->left(), left + 1000);

    rig.desktop.screens.setActiveSpace({.isFullScreen = true});
    // The item keeps its row, but its frame lies wholly above the top of the screen, so only the
    // on-screen list drops it.
    EXPECT_LE(rowOf(item).value().frame.bottom(), 0);
    EXPECT_FALSE(rowOf(item, {.onScreenOnly = true}));
}

TEST_F(BarServicesTest, TheFrontmostApplicationsNameStandsAtTheLeft)
{
    rig.desktop.applications.launch(77, u"org.example.editor"_s, u"Ed"_s);
    rig.desktop.applications.setFrontmost(77);

    const auto menus = bar.accessibility.menuBar(bar.accessibility.menuBarOwner());
    const AccessibilityElement name = bar.accessibility.children(menus.value()).value().at(0);
    EXPECT_EQ(name.processID, 77);
    EXPECT_EQ(bar.accessibility.title(name), u"Ed"_s);
    // Even a name of two letters gets an element at least 60 wide.
    EXPECT_GE(bar.accessibility.frame(name).value().width(), 60);
}

TEST_F(BarServicesTest, TemplateImagesStandOutOnTheThemeAndOnAnOverlay)
{
    item.setImage({.icon = item.image().icon, .isTemplate = true});
    const auto inkIsLight = [&] {
        // The middle of an item 34 wide on a bar 28 high.
        return bar.capture.capture(item.windowNumber()).pixelColor(17, 14).lightness() > 128;
    };
    EXPECT_FALSE(inkIsLight());

    bar.overlay.setOverlay(1, [](QPainter& painter) { painter.fillRect(0, 0, 1440, 28, Qt::darkBlue); });
    EXPECT_TRUE(inkIsLight());

    // The overlay goes before the theme turns dark, so the light ink that follows can come from
    // the theme alone.
    bar.overlay.setOverlay(1, {});
    rig.desktop.theme.setDark(true);
    EXPECT_TRUE(inkIsLight());
}

TEST_F(BarServicesTest, TheInkFollowsWhatLiesBehindEachPartOfAnItem)
{
    item.setImage({.icon = item.image().icon, .isTemplate = true});
    const QRectF frame = item.frame().value();
    /// Whether the ink of the capture's left or right half is light, by its most opaque pixel there.
    const auto inkIsLight = [&](bool rightHalf) {
        const QImage picture = bar.capture.capture(item.windowNumber());
        QColor ink;
        const int middle = picture.width() / 2;
        for (int x = rightHalf ? middle : 0; x < (rightHalf ? picture.width() : middle); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                // A default QColor is invalid yet reports full alpha, so without the validity
                // check no pixel would ever replace it.
                if (picture.pixelColor(x, y).alpha() > ink.alpha() || !ink.isValid())
                    ink = picture.pixelColor(x, y);
            }
        }
        return ink.lightness() > 128;
    };
    const auto darkBetween = [](double left, double right) {
        // Captures the edges by value, because the drawing is kept in a std::function and runs
        // after this call has returned.
        return [=](QPainter& painter) { painter.fillRect(QRectF(left, 0, right - left, 28), Qt::black); };
    };
    const struct {
        const char* overlay;
        std::function<void(QPainter&)> drawing;
        bool lightOnLeft;
        bool lightOnRight;
    } cases[] = {
        // The bare gap that a split shape leaves in the middle of a dark bar.
        {"gap",
         [=](QPainter& painter) {
             darkBetween(0, frame.left())(painter);
             darkBetween(frame.right(), 1440)(painter);
         },
         false, false},
        {"island", darkBetween(frame.left(), frame.right()), true, true},
        {"edge", darkBetween(0, frame.center().x()), true, false},
    };
    // With the light theme, ink is light only over black. "edge" paints up to the item's centre,
    // so the left half turns light while the right half stays dark.
    for (const auto& [overlay, drawing, lightOnLeft, lightOnRight] : cases) {
        bar.overlay.setOverlay(1, drawing);
        EXPECT_EQ(inkIsLight(false), lightOnLeft) << overlay;
        EXPECT_EQ(inkIsLight(true), lightOnRight) << overlay;
    }
    // With the gap overlay nothing is painted behind the item, so the dark theme itself must now
    // make both halves light.
    rig.desktop.theme.setDark(true);
    bar.overlay.setOverlay(1, cases[0].drawing);
    EXPECT_TRUE(inkIsLight(false) && inkIsLight(true));
}

TEST_F(BarServicesTest, TheClockTurnsWithTheMinuteAndMovesNoItem)
{
    const StatusItem& clock = *rig.menuBar().items().back().item;
    const QString before = clock.title();
    // Items are packed against the clock's left edge, so a clock that changed its width with its
    // title would move this frame.
    const auto frame = item.frame();

    rig.clock.advance(11min);

    EXPECT_NE(clock.title(), before);
    EXPECT_EQ(item.frame(), frame);
    EXPECT_EQ(rig.desktop.applications.find(clock.owner().processID).value().bundleIdentifier,
              u"com.apple.controlcenter"_s);
}

} // namespace
} // namespace Pellmora
