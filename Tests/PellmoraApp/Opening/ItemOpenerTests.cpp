/*
 * Runs the opening of menu bar items on a fake bar: a hidden item is moved out, clicked, kept out
 * for a while and put back. A test adjusts `configuration` if it needs to, calls start(), opens
 * items by name and reads the bar as a string from after(). Signals fill `clicks` and `refusals`
 * in the order in which things happen. Since after() also advances the clock, the durations passed
 * to it are part of what is expected, and they add up over a test.
 */
#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Opening/TemporaryPlacement.h>
#include <PellmoraCore/Localization/L10n.h>
#include <Support/App/AppRig.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto showDuration = 15s;
// The item has to be moved out before its show can run, and moved back afterwards. The extra 10 s
// cover both, which makes 25 s in all.
constexpr auto longEnoughToReturn = showDuration + 10s;

/// The bar starts as "A[BC|DE": `[` is the always-hidden boundary and `|` the hidden one.
struct ItemOpenerTest : testing::Test {
    // Not a constructor, so that a test can change `configuration` first. Changes made to it after
    // this call no longer reach the program, because it is stored here.
    void start()
    {
        using enum ItemRegion;
        const std::pair<QString, ItemRegion> layout[] = {
            {"A", alwaysHidden}, {"B", hidden}, {"C", hidden}, {"D", visible}, {"E", visible}};
        for (const auto& [name, region] : layout) {
            StatusItem& item = rig.bar.add("org.example." + name, name);
            items.insert(name, &item);
            QObject::connect(&item, &StatusItem::pressed, [this, &item, name](const StatusItemClick& click) {
                clicks.append(name + (click.button == Qt::RightButton ? " right" : ""));
                // The right click has to announce a menu, which then keeps the item out until
                // closeMenu() is called.
                if (click.button == Qt::RightButton)
                    item.expectMenu();
            });
            configuration.entries.push_back(AppRig::entry("org.example." + name, name, region));
        }
        configuration.preferences.onboardingCompleted = true;
        rig.store(configuration);
        // Keeps the pointer away from the bar, where it would hold a shown item out.
        rig.bar.desktop.cursor.position = screen().frame.center();
        QObject::connect(&rig.start(), &AppModel::openRefused, [this](const QString& text) { refusals.append(text); });
        // Also proves that the launch itself leaves the bar as it was configured.
        ASSERT_EQ(after(5s), "A[BC|DE");
    }

    Screen screen() const { return rig.bar.desktop.screens.primary().value(); }
    AppModel& model() const { return rig.model(); }

    /// Gives the screen a notch that ends this far from its right edge.
    void leaveRoom(double width)
    {
        // The notch sits in the middle, so taking the room off twice leaves that much on either
        // side. On a screen 1000 wide, a room of 200 gives a notch of 600, from 200 to 800.
        Screen notched = screen();
        notched.notchWidth = notched.frame.width() - 2 * width;
        rig.bar.desktop.screens.setScreens({notched});
        after(5s);
    }

    QUuid id(const QString& name) const
    {
        // The name must belong to an item that discovery lists, because the result of the search
        // is used without a check.
        return std::ranges::find(model().discovery().displayItems(), name, &DiscoveredItem::accessibilityIdentifier)
            ->id;
    }

    void open(const QString& name, MouseButton button = MouseButton::left) const
    {
        model().itemOpener().openItem(id(name), button);
    }

    // Advances the clock first and then spells out the bar from left to right. Whatever is not in
    // `items` counts as a boundary: the first one becomes "[", and as the text then contains "[",
    // the next becomes "|".
    QString after(Duration time)
    {
        rig.bar.clock.advance(time);
        QString text;
        for (const QString& name : rig.bar.order())
            text += items.contains(name) ? name : text.contains('[') ? u"|"_s : u"["_s;
        return text;
    }

    AppRig rig;
    Configuration configuration;
    QHash<QString, StatusItem*> items;
    QStringList clicks;
    QStringList refusals;
};

TEST_F(ItemOpenerTest, AHiddenItemComesOutIsClickedAndReturnsWithoutASave)
{
    start();
    const auto saved = rig.stored();
    open("A");
    // A is still out after 15 s and back within the next 10 s. It lands right of the hidden
    // boundary, and none of this may reach the stored configuration.
    EXPECT_EQ(after(showDuration), "[BC|ADE");
    EXPECT_THAT(clicks, ElementsAre("A"));
    EXPECT_EQ(after(10s), "A[BC|DE");
    EXPECT_THAT(model().temporaryShows().entries(), IsEmpty());
    EXPECT_EQ(rig.stored(), saved);
    EXPECT_THAT(refusals, IsEmpty());
}

TEST_F(ItemOpenerTest, InLiveModeTheLoopLeavesAShownItemUntilItsShowEnds)
{
    configuration.preferences.layoutMode = LayoutMode::live;
    start();
    open("B");
    EXPECT_EQ(after(3s), "A[C|BDE");
    // Asks for an arrange while B is out of its configured place. At 3 + 9 = 12 s the show is
    // still running, so the arrange must not have put B back.
    model().arrangement().scheduleAutomaticArrange(true);
    EXPECT_EQ(after(9s), "A[C|BDE");
    EXPECT_EQ(after(longEnoughToReturn), "A[BC|DE");
    EXPECT_THAT(model().temporaryShows().entries(), IsEmpty());
}

TEST_F(ItemOpenerTest, AVisibleItemIsClickedWhereItStandsOnceTheHandsAreOff)
{
    start();
    // A held modifier delays the opening. After 1.5 s the wait is over, and the request is refused
    // rather than kept.
    rig.bar.desktop.input.heldModifiers = KeyModifier::option;
    open("B");
    after(1500ms);
    EXPECT_THAT(refusals, ElementsAre(L10n::translate(u"请松开修饰键和鼠标后再点开项目。"_s)));

    // Two requests wait at once and the later one wins: C is dropped without a click. The keys are
    // released after 1 s, before the wait runs out, and E is clicked without being moved.
    open("C");
    open("E");
    after(1s);
    rig.bar.desktop.input.heldModifiers = {};
    EXPECT_EQ(after(5s), "A[BC|DE");
    EXPECT_THAT(clicks, ElementsAre("E"));
    EXPECT_THAT(model().temporaryShows().entries(), IsEmpty());
}

TEST_F(ItemOpenerTest, AnItemChosenWithAKeyComesOutOnceTheKeyIsUp)
{
    start();
    rig.bar.desktop.input.holdsKey = true; // Return in the search panel, whose release would stop the move.
    open("A");
    EXPECT_EQ(after(1s), "A[BC|DE");
    rig.bar.desktop.input.holdsKey = false;
    EXPECT_EQ(after(showDuration), "[BC|ADE");
    EXPECT_THAT(clicks, ElementsAre("A"));
    EXPECT_THAT(refusals, IsEmpty());
}

TEST_F(ItemOpenerTest, AnItemStaysForItsMenuForThePointerAndForATrigger)
{
    start();
    open("B", MouseButton::right);
    // The menu is still open, so B stays out well beyond the duration of its show.
    EXPECT_EQ(after(longEnoughToReturn), "A[C|BDE");
    EXPECT_THAT(clicks, ElementsAre("B right"));
    EXPECT_TRUE(model().temporaryShows().entry(id("B")).value().popup);

    items["B"]->closeMenu();
    items["B"]->expectMenu();
    EXPECT_EQ(after(5s), "A[C|BDE") << "A menu that was opened again counts as well.";

    items["B"]->closeMenu();
    // The menu is closed now, and the position of the pointer alone keeps B out.
    rig.bar.desktop.cursor.position = {100, 100};
    EXPECT_EQ(after(5s), "A[C|BDE");

    rig.bar.desktop.cursor.position = screen().frame.center();
    // With menu and pointer out of the way, the hold is the last reason to stay. After its release
    // the return is scheduled explicitly.
    model().temporaryShows().hold(id("B"));
    EXPECT_EQ(after(5s), "A[C|BDE");
    model().temporaryShows().releaseHold(id("B"));
    model().temporaryPlacement().scheduleRehide();
    EXPECT_EQ(after(5s), "A[BC|DE");
}

TEST_F(ItemOpenerTest, ItemsOpenedInQuickSuccessionTakeTurnsAndGoBackInTheirOldOrder)
{
    start();
    open("B");
    open("C");
    // The item opened last is put directly beside the boundary, so C stands left of B here. Going
    // back must still restore B before C.
    EXPECT_EQ(after(5s), "A[|CBDE");
    open("D");
    open("E");
    after(5s);
    EXPECT_THAT(clicks, ElementsAre("B", "C", "D", "E"));
    EXPECT_EQ(after(longEnoughToReturn), "A[BC|DE");
}

TEST_F(ItemOpenerTest, APauseRefusesAtOnceAndALongOperationAfterAWait)
{
    start();
    model().admission().setPaused(true);
    open("D");
    // Checked before the clock moves, since a pause is refused within the call. The exchange also
    // empties the list for the second half.
    EXPECT_THAT(std::exchange(refusals, {}), ElementsAre(model().admission().lastingRelocationRefusal()));
    model().admission().setPaused(false);
    after(5s);

    // Makes a move sleep for 4 s and then fail. The coroutine reaches its capture through the
    // stored lambda, so the hook must not be replaced while a call is still sleeping.
    model().layout().testLateRefusal = [this]() -> Task<LayoutModel::Refusal> {
        co_await rig.bar.clock.sleep(4s);
        co_return u"Not now."_s;
    };
    open("B");
    open("C");
    after(2900ms);
    EXPECT_THAT(refusals, IsEmpty());
    EXPECT_EQ(after(5s), "A[BC|DE");
    // C had to wait for B and gave up first, some time after 2.9 s. The refusal of B follows when
    // its sleep ends, with the reason from the hook joined on.
    EXPECT_THAT(refusals, ElementsAre(L10n::translate(u"正在移动菜单栏项目。"_s),
                                      L10n::join({L10n::translate(u"没能把这个项目挪到菜单栏上，所以没有点开它。"_s),
                                                  "Not now."})));
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(model().temporaryShows().entries(), IsEmpty());
}

TEST_F(ItemOpenerTest, BesideANotchAnItemGoesWhereItFitsOrElseToTheClock)
{
    start();
    const QRectF frameOfE = items["E"]->frame().value();
    // The space from the left edge of E to the screen's edge, plus one more item as wide as E and
    // 30 to spare. If E starts 100 before the edge and is 30 wide, that is 100 + 30 + 30 = 160.
    const double roomForOneMore = screen().frame.right() - frameOfE.left() + frameOfE.width() + 30;
    // The limit itself does not count as enough. With one point more, B fits left of E; at the
    // limit, or with room for E alone, it goes to the far right, beside the clock.
    const std::pair<double, QString> cases[] = {{roomForOneMore + 1, "A[C|DBE"},
                                                {roomForOneMore, "A[C|DEB"},
                                                {screen().frame.right() - frameOfE.left(), "A[C|DEB"}};
    for (const auto& [room, whileShown] : cases) {
        leaveRoom(room);
        open("B");
        EXPECT_EQ(after(5s), whileShown) << room;
        EXPECT_EQ(after(longEnoughToReturn), "A[BC|DE");
    }
    EXPECT_THAT(clicks, ElementsAre("B", "B", "B"));
}

TEST_F(ItemOpenerTest, WithoutRoomAndWithoutLeaveToGoRightNothingMoves)
{
    configuration.preferences.bar.showOnRightWhenTight = false;
    start();
    // Leaves just the room that E takes up, so B fits nowhere on the left.
    leaveRoom(screen().frame.right() - items["E"]->frame().value().left());
    open("B");
    // The refusal comes within the call, so nothing may be left waiting.
    EXPECT_FALSE(model().itemOpener().hasPendingOpen());
    EXPECT_EQ(after(5s), "A[BC|DE");
    EXPECT_THAT(refusals, ElementsAre(L10n::translate(
                              u"菜单栏左侧放不下这个项目。可在通用页打开“空间不足时在右侧显示项目”后重试。"_s)));
    EXPECT_THAT(model().temporaryShows().entries(), IsEmpty());
}

TEST_F(ItemOpenerTest, AnItemThatCannotReturnIsGivenUpAfterThreeTries)
{
    start();
    open("B");
    after(5s);
    int tries = 0;
    // Set only after B has come out, so that the refusals hit the way back. The hook counts its
    // calls, which shows that trying stops at the third.
    model().layout().testLateRefusal = [&]() -> Task<LayoutModel::Refusal> { co_return QString::number(++tries); };
    EXPECT_EQ(after(longEnoughToReturn), "A[C|BDE");
    EXPECT_EQ(tries, 3);
    // B stays where it is and is remembered as stranded.
    EXPECT_THAT(model().temporaryShows().strandedIDs(), ElementsAre(id("B")));
}

} // namespace
} // namespace Pellmora::Testing
