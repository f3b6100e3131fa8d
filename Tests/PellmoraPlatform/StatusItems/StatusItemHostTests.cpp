/*
 * Tests the status items for palette entries, widgets and the shelf spacer, and the store for
 * their spacing, on the menu bar of a test rig. The palette and widget hosts receive the full list
 * of entries under stable UUIDs and bring the bar in line with it. Tests then read items back
 * through a window listing, or send pointer events and look at what the callbacks recorded. Waits
 * and hover delays run on the rig's clock, so a test has to run or advance it. A new spacing shows
 * only after the bar restarts.
 */
#include <PellmoraCore/Layout/Moves/ShelfSpacerRules.h>
#include <PellmoraCore/Widgets/WidgetItemKey.h>
#include <PellmoraDesktop/MenuBar/Model/BarPointer.h>
#include <PellmoraPlatform/StatusItems/PaletteStatusItems.h>
#include <PellmoraPlatform/StatusItems/ShelfSpacerStatusItem.h>
#include <PellmoraPlatform/StatusItems/StatusItemGlyph.h>
#include <PellmoraPlatform/StatusItems/StatusItemSpacingStore.h>
#include <PellmoraPlatform/StatusItems/WidgetStatusItems.h>
#include <Support/Desktop/MenuBarRig.h>

#include <QMenu>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class StatusItemHostTest : public testing::Test {
protected:
    // The listing is a parameter so that a test can pass one in which no window ever appears.
    [[nodiscard]] StatusItemServices services(const WindowListing& listing)
    {
        return {rig.facilities().statusBar, listing, rig.desktop.screens, rig.defaults, rig.clock};
    }

    // Press and release hit the middle of the frame with the same button and modifiers, which
    // makes one whole click.
    void click(const QRectF& frame, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        pointer.press({button, modifiers, frame.center()});
        pointer.release({button, modifiers, frame.center()});
    }

    MenuBarRig rig;
    BarPointer pointer{rig.menuBar()};
    BarWindowListing windows{rig.facilities().windows};
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
};

class PaletteHostTest : public StatusItemHostTest {
protected:
    // Usable only for an entry that is in the bar, since neither the view nor its frame is
    // checked.
    [[nodiscard]] QRectF frameOf(QUuid id) const { return host.anchorView(id)->frame().value(); }

    QList<PaletteClick> clicks;
    QList<QUuid> hovers;
    // Read through the callback when it is needed, so a test can change it after the host is
    // built.
    Duration hoverDelay = PaletteStatusHosting::defaultHoverDelay;
    PaletteStatusItems host{services(windows),
                            {.onClick = [this](QUuid, PaletteClick click) { clicks.append(click); },
                             .onHover = [this](QUuid id) { hovers.append(id); },
                             .hoverDelay = [this] { return hoverDelay; }}};
};

TEST_F(PaletteHostTest, ItemsFollowTheEntriesAndKeepTheirIdentity)
{
    host.apply({{first, {PaletteSpacer{.width = 50}}}, {second, {PaletteGroup{.symbol = u"unknown"_s}}}}, {});
    EXPECT_TRUE(rig.clock.run(host.waitForWindows({first, second})));
    // A symbol name that is not known still gives the group an image.
    EXPECT_FALSE(host.anchorView(second)->image().isNull());
    const auto before = host.observations(u"own"_s);
    ASSERT_EQ(before.size(), 2);
    EXPECT_EQ(PaletteItem::logicalID(before[0].accessibilityIdentifier), first);
    EXPECT_EQ(before[0].frame->width(), 50);

    // Leaving an entry out removes its item. The first entry keeps its window ID although its
    // width and label change, so references to it stay valid.
    host.apply({{first, {PaletteSpacer{.width = 120, .label = u"Work"_s}}}}, {});
    const auto after = host.observations(u"own"_s);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].id, before[0].id);
    EXPECT_EQ(after[0].title, u"Work"_s);
    EXPECT_EQ(host.frame(before[0].id)->width(), 120);
    // The ID of the removed item no longer leads to a frame.
    EXPECT_FALSE(host.frame(before[1].id));

    const Instant start = rig.clock.now();
    // The second item never comes back, so the wait gives up after 200 ms on the rig's clock and
    // returns false.
    EXPECT_FALSE(rig.clock.run(host.waitForWindows({first, second})));
    EXPECT_EQ(rig.clock.now() - start, 200ms);
}

TEST_F(PaletteHostTest, ANewItemAppearsWhereItWasDropped)
{
    const auto& right = rig.add(u"org.example.a"_s, u"right"_s);
    rig.add(u"org.example.b"_s, u"left"_s);
    // The second argument is a horizontal position in the bar; a little left of the right-hand
    // item falls between the two.
    host.apply({{first, {PaletteSpacer{}}}}, right.frame()->left() - 18);
    EXPECT_THAT(rig.order(), ElementsAre(u"left"_s, host.anchorView(first)->autosaveName(), u"right"_s));
}

TEST_F(PaletteHostTest, EachClickIsReportedOnceAsPrimaryOrSecondary)
{
    host.apply({{first, {PaletteSpacer{}}}, {second, {PaletteGroup{}}}}, {});

    for (const QUuid id : {first, second}) {
        click(frameOf(id), Qt::LeftButton);
        click(frameOf(id), Qt::RightButton);
        click(frameOf(id), Qt::LeftButton, Qt::AltModifier);
        click(frameOf(id), Qt::LeftButton, Qt::MetaModifier);
        // Four clicks make three reports, one primary and two secondary, so one click is passed to
        // nobody. The exchange empties the list before the next item is tried.
        EXPECT_THAT(std::exchange(clicks, {}),
                    ElementsAre(PaletteClick::primary, PaletteClick::secondary, PaletteClick::secondary));
    }
}

TEST_F(PaletteHostTest, OnlyARestOnAGroupThatAsksForItIsAHover)
{
    hoverDelay = 500ms;
    host.apply({{first, {PaletteGroup{.showsOnHover = true}}}, {second, {PaletteGroup{}}}}, {});

    pointer.move(frameOf(first).center());
    // One millisecond short of the delay, so leaving now must cancel the hover. The long rest on
    // the second group counts for nothing, because that group does not ask for hovers.
    rig.clock.advance(499ms);
    pointer.move(frameOf(second).center());
    rig.clock.advance(1s);
    EXPECT_THAT(hovers, IsEmpty());

    pointer.move(frameOf(first).center());
    rig.clock.advance(500ms);
    EXPECT_THAT(hovers, ElementsAre(first));
}

class WidgetHostTest : public StatusItemHostTest {
protected:
    // Every widget test begins with this one item in the bar.
    void SetUp() override { host.apply({{first, u"Timer"_s}}, {}); }

    // Takes the first window in the listing, so it needs at least one and means the widget only
    // while that comes first.
    [[nodiscard]] const StatusItem& item()
    {
        const auto window = windows.menuBarWindows(false).first().windowID;
        return *rig.menuBar().find(window)->item;
    }

    QList<WidgetClick> clicks;
    WidgetStatusItems host{services(windows), {.onClick = [this](QUuid, WidgetClick click) { clicks.append(click); }}};
};

TEST_F(WidgetHostTest, TheLayoutChoosesWhatShows)
{
    using enum MenuItemSettings::Layout;
    const StatusImage symbol = StatusItemGlyph::menuBarSymbol(u"gearshape.fill"_s);
    // A symbol is passed even for `textOnly`, which must leave it out. `iconOnly` with an empty
    // symbol falls back to a title of one space, not to an empty one.
    const struct {
        MenuItemSettings::Layout layout;
        StatusImage image;
        bool showsImage;
        QString title;
    } cases[] = {
        {textRight, symbol, true, u"12"_s}, {iconOnly, symbol, true, {}},
        {textOnly, symbol, false, u"12"_s}, {iconOnly, StatusItemGlyph::menuBarSymbol({}), false, u" "_s},
        {textLeft, symbol, true, u"12"_s},
    };
    for (const auto& [layout, image, showsImage, title] : cases) {
        host.setContent(first, image, u"12"_s, layout);
        EXPECT_EQ(!item().image().isNull(), showsImage);
        EXPECT_EQ(item().title(), title);
        // Text on the left means that the image trails it; in the other layouts it does not.
        EXPECT_EQ(item().imagePosition() == ImagePosition::trailing, layout == textLeft);
    }
}

TEST_F(WidgetHostTest, OnlyAVisibleItemIsObservedClickedOrOpened)
{
    // An empty list gives a default observation here, so the comparison below fails without
    // reading out of range.
    const auto observed = host.observations(u"own"_s).value(0);
    EXPECT_EQ(observed.accessibilityIdentifier, WidgetItemKey::key(first));
    click(observed.frame.value(), Qt::RightButton);
    click(observed.frame.value(), Qt::LeftButton);
    EXPECT_THAT(clicks, ElementsAre(WidgetClick::right, WidgetClick::left));

    QMenu menu;
    menu.addAction(u"Start"_s);
    // The entry remains but counts as absent: nothing is observed, and a menu is refused just as
    // for the unknown `second`.
    host.setVisible(first, false);
    EXPECT_THAT(host.observations(u"own"_s), IsEmpty());
    EXPECT_FALSE(host.popUp(menu, first));
    EXPECT_FALSE(host.popUp(menu, second));

    host.setVisible(first, true);
    EXPECT_TRUE(host.popUp(menu, first));
    EXPECT_TRUE(item().isMenuOpen());
}

TEST_F(WidgetHostTest, ARememberedPlaceWinsOverTheOfferedOneUntilItIsForgotten)
{
    // Kept now, because the item is removed before the name is needed again.
    const QString name = item().autosaveName();
    const double rightOfOther = rig.add(u"org.example.a"_s, u"other"_s).frame()->right();
    // The stored position lies to the left of the other item and the offered one to its right, so
    // the order tells which was used.
    rig.defaults.set(StatusBar::positionKey(name), 900);
    host.apply({}, {});

    host.apply({{first, {}}}, rightOfOther + 40);
    EXPECT_THAT(rig.order(), ElementsAre(name, u"other"_s));

    host.apply({}, {});
    // Forgotten while the item is out of the bar, so the next apply() finds no stored place and
    // takes the offered one.
    host.forget({first});
    host.apply({{first, {}}}, rightOfOther + 40);
    EXPECT_THAT(rig.order(), ElementsAre(u"other"_s, name));
}

using ShelfSpacerTest = StatusItemHostTest;

TEST_F(ShelfSpacerTest, IsConfirmedThoughWiderThanAnyItemAndLeavesNoTraceWhenRemoved)
{
    ShelfSpacerStatusItem spacer(services(windows), {.canShow = [] { return true; }});
    // Creating the spacer puts nothing in the bar; that is left to show().
    EXPECT_THAT(rig.order(), IsEmpty());

    rig.clock.run(spacer.show(700));
    // The confirmed window must be the spacer's own, which equal frames show.
    EXPECT_EQ(rig.facilities().windows.frame(spacer.lastConfirmedWindowID().value()), spacer.frame().value());
    EXPECT_EQ(spacer.frame()->width(), 700);

    spacer.hide();
    EXPECT_FALSE(spacer.isVisible() || spacer.frame());

    const QString key = StatusBar::positionKey(u"PellmoraShelfSpacer"_s);
    // Stored after hiding, so it is remove() that has to clear the position.
    rig.defaults.set(key, 300);
    spacer.remove();
    EXPECT_FALSE(rig.defaults.isStored(key));
}

TEST_F(ShelfSpacerTest, StaysHiddenWhenRefusedOrUnconfirmed)
{
    struct : WindowListing {
        QList<MenuBarWindowInfo> menuBarWindows(bool) const override { return {}; }
    } const noWindows;
    // Also steers `canShow`, which holds it by reference. With `unavailable` the spacer is refused
    // at once; with `windowUnavailable` it may show, but the empty listing never confirms it.
    auto expected = ShelfSpacerFailure::unavailable;
    ShelfSpacerStatusItem spacer(services(noWindows),
                                 {.canShow = [&expected] { return expected != ShelfSpacerFailure::unavailable; }});

    for (const auto failure : {ShelfSpacerFailure::unavailable, ShelfSpacerFailure::windowUnavailable}) {
        using Failure = EnumeratedError<ShelfSpacerFailure>;
        expected = failure;
        EXPECT_THAT([&] { rig.clock.run(spacer.show(200)); },
                    testing::Throws<Failure>(testing::Property(&Failure::kind, expected)));
        // The failure must also take back an item that was already shown while waiting for its
        // window.
        EXPECT_FALSE(spacer.isVisible());
    }
}

TEST(StatusItemSpacingStore, TheBarTakesTheSpacingAtItsNextStart)
{
    MenuBarRig rig;
    StatusItemSpacingStore store(rig.defaults);
    // The bar reads the spacing when it starts, so each measurement restarts it and adds a fresh
    // item. With a spacing of 4 the width is 18 + 4 = 22.
    const auto itemWidthAfterRestart = [&] {
        rig.restart();
        return rig.facilities().statusBar.addItem(StatusItem::squareLength)->frame()->width();
    };

    store.apply(4);
    EXPECT_EQ(store.current(), 4);
    EXPECT_EQ(itemWidthAfterRestart(), 18 + 4);

    // No value means no setting of one's own, so the bar returns to its default spacing.
    store.apply(std::nullopt);
    EXPECT_EQ(store.current(), std::nullopt);
    EXPECT_EQ(itemWidthAfterRestart(), 18 + MenuBar::defaultSpacing);
}

TEST(StatusItemSpacingStore, AFailedWritePutsTheEarlierValuesBack)
{
    // Keeps values in memory and accepts each change, but reports failure when they are to be
    // written out.
    struct : Defaults {
        QStringList storedKeys() const override { return values.keys(); }
        void set(const QString& key, const QVariant& value) override { values.insert(key, value); }
        void remove(const QString& key) override { values.remove(key); }
        void removeAll() override { values.clear(); }
        bool synchronize() override { return false; }
        QVariant storedValue(const QString& key) const override { return values.value(key); }

        QVariantMap values{{StatusBar::spacingKey, 12}};
    } unwritable;
    const auto before = unwritable.values;

    EXPECT_THROW(StatusItemSpacingStore(unwritable).apply(4), EnumeratedError<StatusItemSpacingError>);
    // Comparing the whole map requires the 12 to be back and no further key to be left behind.
    EXPECT_EQ(unwritable.values, before);
}

} // namespace
} // namespace Pellmora
