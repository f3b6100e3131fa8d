/*
 * Checks the model's parts (item updates, focus sessions, notices, gestures) through one whole
 * model, so what counts is their effect on the current activity and on the calls the rig records.
 * A test starts the rig, calls a part reached from the model, moves the clock by hand and reads
 * activities().current(). A locked screen is set up with setSessionActive followed by apply, while
 * switching off is apply with false.
 */
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraShelf/Model/ShelfModel.h>
#include <Support/Foundation/Await.h>
#include <Support/Foundation/Printers.h>
#include <Support/Shelf/ShelfModelRig.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;
using enum ShelfActivityKind;

class ShelfParts : public testing::Test {
protected:
    ShelfModelRig rig;
    ShelfModel& model = rig.model();
};

TEST_F(ShelfParts, OpeningAnItemUpdateClicksTheItemAndTakesItsCardAway)
{
    rig.start();
    const QUuid item = QUuid::createUuid();
    model.showItemUpdate({.id = item, .name = u"Clock"_s});
    ASSERT_EQ(model.activities().current(), itemUpdate);

    rig.panel.pointerOverPanel = true;
    model.itemUpdates().open();
    EXPECT_EQ(rig.openedItems, std::vector{item});
    EXPECT_EQ(model.itemUpdates().current(), std::nullopt);
    EXPECT_TRUE(model.presentation().hoverTraySuppressed());
    // Its six-second lease would otherwise hold an empty card open.
    EXPECT_EQ(model.activities().current(), std::nullopt);
    // Two seconds include a tick, so a card that a tick would bring back would show up here.
    rig.clock.advance(2s);
    EXPECT_EQ(model.activities().current(), std::nullopt);

    // The next change shows its card again at once.
    model.showItemUpdate({.id = item});
    EXPECT_EQ(model.activities().current(), itemUpdate);
}

TEST_F(ShelfParts, AFocusSessionClaimsTheIslandAndIsCelebratedWhenTheClockEndsIt)
{
    rig.start([](ShelfPreferences& preferences) { preferences.extras.focusMinutes = 15; });
    model.focus().start();
    EXPECT_EQ(model.activities().current(), focus);
    EXPECT_EQ(rig.focusChanges, std::vector{true});

    rig.clock.advance(15min);
    EXPECT_EQ(model.focus().session(), std::nullopt);
    EXPECT_EQ(rig.focusChanges, (std::vector{true, false}));
    EXPECT_TRUE(model.focus().isFinishedShown());
    EXPECT_EQ(model.activities().current(), focus);
    EXPECT_EQ(rig.haptics.patterns, std::vector{ShelfHaptics::Pattern::generic});

    // Nine seconds go past the eight-second celebration and leave room for the tick that withdraws
    // it.
    rig.clock.advance(9s);
    EXPECT_FALSE(model.focus().isFinishedShown());
    EXPECT_EQ(model.activities().current(), std::nullopt);
}

TEST_F(ShelfParts, ALockedScreenKeepsTheFocusSessionAndSwitchingOffEndsIt)
{
    rig.start();
    model.focus().start();
    model.setSessionActive(false);
    // requestedActive() is still true, so the session alone stops the shelf. That is why the focus
    // session survives here and ends only at the apply with false below.
    model.apply(model.preferences(), model.requestedActive());
    ASSERT_FALSE(model.isRunning());
    EXPECT_TRUE(model.focus().session());

    model.setSessionActive(true);
    model.apply(model.preferences(), true);
    model.apply(model.preferences(), false);
    EXPECT_EQ(model.focus().session(), std::nullopt);
    EXPECT_EQ(rig.focusChanges, (std::vector{true, false}));
}

TEST_F(ShelfParts, NoticesShowWhileTheShelfRunsAndAreForgottenWhenItStops)
{
    const auto notice = *ShelfNotice::make(u"Saved"_s, u"tray"_s, 3);
    // post returns the sentence that explains a refusal, or nullopt when the notice is taken.
    EXPECT_EQ(model.notices().post(notice), L10n::translate(u"刘海栏已停用，消息没有显示。"_s));

    rig.start();
    EXPECT_EQ(model.notices().post(notice), std::nullopt);
    EXPECT_EQ(model.activities().current(), ShelfActivityKind::notice);
    rig.clock.advance(4s);
    EXPECT_EQ(model.activities().current(), std::nullopt);
    EXPECT_EQ(model.notices().current(), notice) << "the last notice stays after its lease";

    model.apply(model.preferences(), false);
    EXPECT_EQ(model.notices().current(), std::nullopt);
}

TEST_F(ShelfParts, ScrollingHoldsTheHoverTrayBackEvenWhenItChangesNothing)
{
    rig.start([](ShelfPreferences& preferences) { preferences.extras.gesturesEnabled = false; });
    ASSERT_FALSE(model.presentation().hoverTraySuppressed());
    // Gestures are switched off, so the suppression can't depend on the scroll having had an
    // effect.
    model.gestures().receiveScroll({.up = 1}, 1);
    EXPECT_TRUE(model.presentation().hoverTraySuppressed());
}

TEST_F(ShelfParts, ASwipeOverTheIslandSkipsTheTrackThroughTheTransport)
{
    rig.start();
    model.readings().receiveMusic(
        {.status = ShelfMediaStatus::Active{{.bundleIdentifier = u"p"_s, .title = u"T"_s, .isPlaying = true}}});
    using Phase = ShelfScrollGesture::Phase;
    // A precise swipe of -60 gives next and +60 gives previous. Both carry Phase::began, which
    // makes the second a new swipe and not the first one turning back.
    model.gestures().receiveScroll({.right = -60, .isPrecise = true, .phase = Phase::began}, 1);
    model.gestures().receiveScroll({.right = 60, .isPrecise = true, .phase = Phase::began}, 1);
    settle();
    EXPECT_EQ(rig.media.performed, (std::vector{ShelfMediaCommand{.kind = ShelfMediaCommand::Kind::next},
                                                ShelfMediaCommand{.kind = ShelfMediaCommand::Kind::previous}}));
    // The parentheses choose the count-and-value constructor: two levelChange entries, one for
    // each swipe.
    EXPECT_EQ(rig.haptics.patterns, std::vector(2, ShelfHaptics::Pattern::levelChange));
}

} // namespace
} // namespace Pellmora
