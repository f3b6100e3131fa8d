/*
 * Tests the shelf model as a whole: when it runs, which activity each screen shows and for how
 * long, and how the tray opens and closes. Input arrives as signals from the rig's fake services
 * or as direct calls on the presentation, readings and actions. Results are read from
 * rig.state(screen), the activities and the calls the rig recorded. An event can give an activity
 * a lease, a claim with an end, beside the lasting claims of sessions and meetings. Expired leases
 * are dropped at one-second ticks, so the clock is advanced to just before, onto or past a tick.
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
using namespace ShelfSystemEvents;
using enum ShelfActivityKind;
using State = ShelfPresentationState;

class Shelf : public testing::Test {
protected:
    ShelfModelRig rig;
    // The reference comes from rig, so rig must be declared first: members are initialised in the
    // order of their declaration.
    ShelfModel& model = rig.model();

    // Emits on the fake service instead of calling the model, so the model's own signal
    // connections are tested too.
    void report(const ShelfSystemEvent& event) { Q_EMIT rig.system.eventReported(event); }
    // Tests name just the snapshot fields they need; the others keep their default values.
    void reportSnapshot(const ShelfSystemSnapshot& snapshot) { Q_EMIT rig.system.snapshotReported(snapshot); }
};

TEST_F(Shelf, StartsIdleAndRunsOnlyWhileEnabledActiveAndTheSessionAllows)
{
    EXPECT_FALSE(model.isRunning());
    EXPECT_FALSE(model.presentationAvailable());
    EXPECT_TRUE(model.sessionActive());
    EXPECT_FALSE(model.requestedActive());
    EXPECT_EQ(model.presentation().page(), ShelfDefaultPage::widgets);
    EXPECT_EQ(model.companionSide(), ShelfCompanionSide::hidden);
    EXPECT_EQ(model.readings().batteryAlert(), ShelfBatteryAlert::charging);
    EXPECT_TRUE(model.readings().headphoneAlert().isConnected());
    EXPECT_EQ(model.readings().weather().status, ShelfWeatherStatus::disabled);
    EXPECT_EQ(rig.clock.pendingAlarms(), 0) << "no clock before the start";

    rig.start();
    EXPECT_TRUE(model.isRunning());
    EXPECT_TRUE(rig.system.started);
    EXPECT_TRUE(rig.agents.running);
    EXPECT_TRUE(rig.weather.settings.enabled);
    EXPECT_TRUE(rig.history.configuration.clipboardEnabled);
    // The id must survive a second apply, be replaced by the stop, and then be left alone by a
    // repeated stopServices.
    const QUuid generation = model.generation();
    model.apply(rig.preferences, true);
    settle();
    EXPECT_EQ(rig.history.starts, 1) << "a second apply only reconfigures";
    EXPECT_EQ(model.generation(), generation);

    model.setSessionActive(false);
    model.apply(model.preferences(), model.requestedActive());
    EXPECT_FALSE(model.isRunning());
    EXPECT_TRUE(model.requestedActive()) << "the wish outlives the locked screen";
    EXPECT_FALSE(rig.system.started);
    const QUuid stopped = model.generation();
    EXPECT_NE(stopped, generation);
    model.stopServices();
    EXPECT_EQ(model.generation(), stopped) << "stopping twice changes nothing";

    model.setSessionActive(true);
    model.apply(model.preferences(), model.requestedActive());
    EXPECT_TRUE(model.isRunning());
    // A false request, unlike the locked session above, also clears requestedActive().
    model.apply(model.preferences(), false);
    EXPECT_FALSE(model.isRunning());
    EXPECT_FALSE(model.requestedActive());
}

TEST_F(Shelf, AHandledVolumeKeyShowsTheVolumeUntilTheFirstTickAfterItsLease)
{
    rig.start([](ShelfPreferences& preferences) { preferences.indicators.volumeHUDDuration = 1; });
    // Half a second separates the end of the lease from the ticks: a one-second lease from 0.5 s
    // ends at 1.5 s, but the ticks come at 1 s and 2 s.
    rig.clock.advance(500ms);
    // The count is taken here because the start may already have told the panel. One key must add
    // exactly one call, although two screens change.
    const int told = rig.panel.presentationChanges;
    report(VolumeKeyHandled{});
    EXPECT_EQ(rig.state(1), State::compact(volume));
    EXPECT_EQ(rig.state(2), State::compact(volume));
    EXPECT_EQ(rig.panel.presentationChanges, told + 1);

    rig.clock.advance(500ms); // the tick at 1 s: the lease holds until 1.5 s
    EXPECT_EQ(rig.state(1), State::compact(volume));
    rig.clock.advance(999ms);
    EXPECT_EQ(rig.state(1), State::compact(volume)) << "no tick between 1.5 s and 2 s";
    // 500 + 500 + 999 + 1 ms make 2 s since the start, the tick that finds the lease over.
    rig.clock.advance(1ms);
    EXPECT_EQ(rig.state(1), State::idle());
}

TEST_F(Shelf, ALeaseRunsItsLengthWhenTheWallClockIsSetBack)
{
    rig.start([](ShelfPreferences& preferences) { preferences.indicators.volumeHUDDuration = 1; });
    report(VolumeKeyHandled{});
    // If the lease's end were kept as wall time, setting the clock back an hour would stretch one
    // second to an hour and a second. Two seconds are enough because the lease counts elapsed
    // time.
    rig.clock.setWallTime(rig.clock.wallTime().addSecs(-3600));
    rig.clock.advance(2s);
    EXPECT_EQ(rig.state(1), State::idle());
}

TEST_F(Shelf, IgnoresTheFirstReadingsOfTheStartButNotAKeyOrTheBattery)
{
    rig.start();
    report(VolumeChanged{0.4});
    report(BrightnessChanged{0.4});
    report(PowerConnectionChanged{true});
    // Values that arrive right after the start are a baseline, not changes to announce. A handled
    // key shows at once even then.
    EXPECT_EQ(model.activities().current(), std::nullopt);
    report(VolumeKeyHandled{});
    EXPECT_EQ(model.activities().current(), volume);

    // After two seconds the volume lease is over and so is the quiet time of the start, so a
    // brightness change like the one ignored above is now shown.
    rig.clock.advance(2s);
    EXPECT_EQ(model.activities().current(), std::nullopt);
    report(BrightnessChanged{0.5});
    EXPECT_EQ(model.activities().current(), brightness);
}

TEST_F(Shelf, WarnsOfALowBatteryOnlyOnBatteryPowerAndOncePerDischarge)
{
    rig.start();
    // The power state has to be known before a low level is judged, so it is reported first,
    // together with a level well above the warning.
    reportSnapshot({.batteryPercent = 50, .connectedToPower = false});
    struct Step {
        double percent;
        bool warned;
    };
    // The limit is 20, inclusive. 20 warns, 19 belongs to the same discharge and stays quiet, 21
    // arms the warning again, and the next 20 warns once more.
    const std::vector<Step> steps{{20, true}, {19, false}, {21, false}, {20, true}};
    for (const Step& step : steps) {
        // Dropping the previous step's activity makes current() answer for this step alone.
        model.activities().reset();
        report(BatteryChanged{step.percent});
        EXPECT_EQ(model.activities().current() == battery, step.warned) << step.percent;
    }
    EXPECT_EQ(model.readings().batteryAlert(), ShelfBatteryAlert::low);

    reportSnapshot({.batteryPercent = 15, .connectedToPower = true});
    model.activities().reset();
    // A low level can arrive as an event or in a snapshot; with the power connected, neither may
    // claim the activity.
    report(BatteryChanged{10});
    reportSnapshot({.batteryPercent = 10, .connectedToPower = true});
    EXPECT_EQ(model.activities().current(), std::nullopt) << "plugged in";
}

TEST_F(Shelf, DecidesTheFirstLowBatteryWarningOnlyOnceThePowerIsKnown)
{
    for (const bool plugged : {true, false}) {
        // The first decision is made once in a run, so each round needs a model that does not yet
        // know its power state.
        ShelfModelRig fresh;
        fresh.start();
        Q_EMIT fresh.system.eventReported(BatteryChanged{12, true});
        EXPECT_EQ(fresh.model().activities().current(), std::nullopt) << "the power connection is not read yet";
        // This snapshot settles the level of 12 that was left undecided: with power connected
        // nothing shows, without it the battery activity and the low alert appear.
        Q_EMIT fresh.system.snapshotReported({.batteryPercent = 12, .connectedToPower = plugged});
        EXPECT_EQ(fresh.model().activities().current() == battery, !plugged) << plugged;
        EXPECT_EQ(fresh.model().readings().batteryAlert() == ShelfBatteryAlert::low, !plugged) << plugged;
    }

    ShelfModelRig charged;
    charged.start();
    Q_EMIT charged.system.eventReported(BatteryChanged{12});
    // 12 would have warned, but 60 replaces it before the power is known, so the decision at the
    // snapshot sees 60 and stays quiet.
    Q_EMIT charged.system.eventReported(BatteryChanged{60});
    Q_EMIT charged.system.snapshotReported({.batteryPercent = 60, .connectedToPower = false});
    EXPECT_EQ(charged.model().activities().current(), std::nullopt) << "only the latest level counts";
}

TEST_F(Shelf, AlertsOnceForEachHeadphoneComponentThatRunsLow)
{
    rig.start([](ShelfPreferences& preferences) {
        preferences.indicators.airPodsActivityEnabled = true;
        preferences.indicators.airPodsLowBatteryAlertEnabled = true;
    });
    const QUuid id = QUuid::createUuid();
    reportSnapshot({.bluetoothDevices = std::vector<ShelfBluetoothDevice>{}});
    // Goes past the quiet time of the start, so that the buds reported next count as a change from
    // the empty list.
    rig.clock.advance(2s);
    const ShelfBluetoothDevice buds{.id = id, .connected = true, .leftPercent = 15, .casePercent = 10};
    report(BluetoothDevicesChanged{std::vector{buds}});
    // Left bud and case are both low in one report, but headphoneAlert() holds a single alert. The
    // one handled last remains: charge at 10.
    EXPECT_EQ(model.readings().headphoneAlert(),
              ShelfHeadphoneAlert::lowBattery(ShelfHeadphoneAlert::Component::charge, 10))
        << "the case comes after the left bud";
    EXPECT_EQ(model.activities().current(), airPods);

    // The same id and levels come again in a snapshot and, after the reset, in an event. With the
    // old activity gone, only a second warning could bring airPods back.
    reportSnapshot({.bluetoothDevices = std::vector{buds}});
    model.activities().reset();
    report(BluetoothDevicesChanged{std::vector{buds}});
    EXPECT_EQ(model.activities().current(), std::nullopt) << "warned once";
}

TEST_F(Shelf, AnnouncesAgentsThatNeedTheUserAndWeatherOnceAnHour)
{
    rig.start();
    // Id and time are the same in each report, so the state alone tells the reports apart.
    const auto session = [](ShelfAgentState state) {
        return ShelfAgentSession{.id = u"a"_s, .state = state, .updatedAt = QDateTime::fromSecsSinceEpoch(5)};
    };
    Q_EMIT rig.agents.changed({.sessions = {session(ShelfAgentState::done)}});
    EXPECT_EQ(model.activities().current(), agents) << "a lasting claim of a finished session";
    EXPECT_FALSE(model.activities().hasLease(agents)) << "first seen finished: no banner";
    Q_EMIT rig.agents.changed({.sessions = {session(ShelfAgentState::working)}});
    // The lease needs a finish that the model saw happen: working first, then done. The session
    // that was done from the beginning had only the lasting claim.
    Q_EMIT rig.agents.changed({.sessions = {session(ShelfAgentState::done)}});
    EXPECT_TRUE(model.activities().hasLease(agents));

    model.activities().reset();
    rig.weather.nextAlert = ShelfWeatherAlert{.hazard = ShelfWeatherHazard::rain, .hours = 2};
    const ShelfWeatherSnapshot available{.status = ShelfWeatherStatus::available};
    Q_EMIT rig.weather.changed(available);
    EXPECT_TRUE(model.activities().hasLease(weather));
    model.activities().reset();
    // The wall clock jumps two hours ahead while no monotonic time passes. After 3599 s the hour
    // is still one second short, and the advance by 1 s below completes it.
    rig.clock.setWallTime(rig.clock.wallTime().addSecs(7200));
    rig.clock.advance(3599s);
    Q_EMIT rig.weather.changed(available);
    EXPECT_FALSE(model.activities().hasLease(weather))
        << "an hour of the monotonic clock, whatever the wall clock says";
    rig.clock.advance(1s);
    Q_EMIT rig.weather.changed(available);
    EXPECT_TRUE(model.activities().hasLease(weather));
}

TEST_F(Shelf, AnnouncesEachTimedEventOnceWithinTheWarning)
{
    rig.start([](ShelfPreferences& preferences) { preferences.calendar.enabled = true; });
    const QDateTime now = model.now();
    ShelfCalendarSnapshot calendar;
    calendar.events = {{.id = u"day"_s, .start = now.addSecs(60), .end = now.addDays(1), .allDay = true},
                       {.id = u"soon"_s, .start = now.addSecs(600), .end = now.addSecs(1200)}};
    model.readings().receiveCalendar(calendar);
    // The kind is written in full because the local variable calendar hides the enumerator of that
    // name. The timed event starts in exactly 600 s, so the edge of the warning is included.
    EXPECT_TRUE(model.activities().hasLease(ShelfActivityKind::calendar)) << "exactly ten minutes ahead";
    model.activities().reset();
    // The same list comes again after the reset; an event that was already announced gets no
    // second lease.
    model.readings().receiveCalendar(calendar);
    EXPECT_FALSE(model.activities().hasLease(ShelfActivityKind::calendar));
}

TEST_F(Shelf, ReadsTheTimeAfreshWhenAnActivityIsShown)
{
    rig.start([](ShelfPreferences& preferences) { preferences.calendar.enabled = true; });
    const QDateTime now = rig.clock.wallTime();
    // 600 ms lie after the meeting's end at 500 ms but before the first tick at 1 s, so the
    // model's stored time is still that of the start.
    rig.clock.advance(600ms); // the calendars have been read, and no tick has come
    ShelfCalendarSnapshot calendar;
    calendar.events = {{.id = u"meeting"_s, .start = now.addSecs(-60), .end = now.addMSecs(500)}};
    model.readings().receiveCalendar(calendar);
    const std::vector<ShelfActivityCandidate> meeting{{.kind = ShelfActivityKind::calendar, .priority = 3}};
    EXPECT_EQ(model.persistentCandidates(), meeting) << "by the time of the start, the meeting still runs";
    // Showing an activity makes the model read the clock again. At 0.6 s the meeting that ended at
    // 0.5 s is no longer a candidate, although no tick has come between the two checks.
    report(VolumeKeyHandled{});
    EXPECT_TRUE(model.persistentCandidates().empty());
}

TEST_F(Shelf, ShowsAPendingApprovalOnTheActiveScreensThatCarryAPanel)
{
    rig.start();
    Q_EMIT rig.agents.changed({.approvals = {{u"n"_s}}});
    EXPECT_EQ(rig.state(1), State::hover(approval)) << "no screen active: every screen is";
    EXPECT_EQ(rig.state(2), State::hover(approval));

    // Opening the tray on screen 1 makes that screen the active one, so the card leaves screen 2
    // while the approval is still pending.
    model.presentation().openTray(std::nullopt, 1, false, std::nullopt, false);
    EXPECT_EQ(rig.state(1), State::tray());
    EXPECT_EQ(rig.state(2), State::idle()) << "the card is only for the active screen";
    model.presentation().collapse();

    // The pointer was last on screen 2, which is then unplugged: the remaining screen becomes the active one.
    model.presentation().hover(true, 2, true);
    // Leaving the panel does not clear the active screen: it stays 2, so screen 1 keeps no card.
    model.presentation().hover(false, 2, true);
    EXPECT_EQ(rig.state(1), State::idle());
    // Removing screen 2 clears the active screen, and with none active the card goes to every
    // screen with a panel, here just screen 1. activeScreenShown() is true in that state as well.
    model.presentation().setPanelScreens({1});
    EXPECT_EQ(model.presentation().activeScreen(), std::nullopt);
    EXPECT_EQ(rig.state(1), State::hover(approval));
    EXPECT_TRUE(model.presentation().activeScreenShown());
}

TEST_F(Shelf, TellsThePanelAgainAfterItsOwnCallBackInsteadOfFromInside)
{
    rig.start();
    int depth = 0;
    int deepest = 0;
    // The callback closes the tray from inside the call that reports it open. If collapse told the
    // panel directly, the calls would nest and deepest would reach 2. The second call finds the
    // tray closed and does nothing, which ends the exchange.
    rig.panel.whenTold = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        if (model.presentation().isExpanded())
            model.presentation().collapse();
        --depth;
    };
    const int before = rig.panel.presentationChanges;
    model.presentation().openTray(std::nullopt, 1, false, std::nullopt, false);
    EXPECT_EQ(deepest, 1);
    EXPECT_FALSE(model.presentation().isExpanded());
    EXPECT_EQ(rig.panel.presentationChanges, before + 2) << "once for the tray, once for its collapse";
}

TEST_F(Shelf, TicksOnTheWholeSecondsThatTheBarsLoopsShare)
{
    // Starting 0.3 s past a whole second tells the two possible rhythms apart: ticks counted from
    // the start would come at 1.3 s, ticks on shared whole seconds come at 1.0 s.
    rig.clock.advance(300ms);
    const QDateTime started = rig.clock.wallTime();
    rig.start();
    rig.clock.advance(699ms);
    // The start was at 0.3 s, yet the model's time is 0.0 s: it takes the whole second it is in,
    // not the exact moment.
    EXPECT_EQ(model.now(), started.addMSecs(-300)) << "no tick yet";
    rig.clock.advance(1ms);
    EXPECT_EQ(model.now(), started.addMSecs(700)) << "the first whole second after the start";
    // At 1.0 s the next multiple of two seconds is 2.0 s, one second away, so a slower loop wakes
    // together with a model tick.
    EXPECT_EQ(Clock::tickAfter(rig.clock.now(), 2s) - rig.clock.now(), 1s) << "where a two-second loop wakes next";
}

TEST_F(Shelf, WakesItsObserversOnlyWhenTheMinuteChanges)
{
    // From 10:15:59.6 the first second leads to 10:16:00.6, a new minute. Another 59 s reach
    // 10:16:59.6, still the same minute, and one more second reaches 10:17:00.6.
    rig.clock.setWallTime(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 59, 600), Qt::UTC));
    rig.start();
    int minutes = 0;
    QObject::connect(&model, &ShelfModel::minuteChanged, [&] { ++minutes; });
    rig.clock.advance(1s);
    EXPECT_EQ(minutes, 1);
    rig.clock.advance(59s);
    EXPECT_EQ(minutes, 1);
    rig.clock.advance(1s);
    EXPECT_EQ(minutes, 2);
}

TEST_F(Shelf, OpensAPeekByDwellingOnTheIslandAndClosesItByHowItWasOpened)
{
    rig.start([](ShelfPreferences& preferences) { preferences.display.autoHideDelay = 2; });
    ShelfPresentation& presentation = model.presentation();
    rig.panel.pointerOverPanel = true;

    rig.pointer.buttons = 1;
    presentation.hover(true, 1, true);
    rig.clock.advance(1s);
    EXPECT_TRUE(presentation.isHovering());
    EXPECT_FALSE(presentation.isExpanded()) << "a held button never opens the tray";
    presentation.hover(false, 1, true);
    rig.panel.pointerOverPanel = false;
    // The pointer leaves and time passes before the button is released, so the next hover begins a
    // dwell of its own.
    rig.clock.advance(1s);

    rig.pointer.buttons = 0;
    rig.panel.pointerOverPanel = true;
    presentation.hover(true, 1, true);
    // By 150 ms the arrival counts as a hover; by 500 ms in all the dwell has opened the tray as a
    // hover peek.
    rig.clock.advance(150ms);
    EXPECT_TRUE(presentation.isHovering());
    rig.clock.advance(350ms);
    EXPECT_EQ(rig.state(1), State::tray());
    EXPECT_EQ(presentation.trayPeek(), ShelfTrayPeek::hover);
    rig.panel.pointerOverPanel = false;
    presentation.hover(false, 1, true);
    // 300 ms are far below the auto-hide delay of 2 s, so a hover peek does not wait for that
    // setting.
    rig.clock.advance(300ms);
    EXPECT_FALSE(presentation.isExpanded()) << "a hover peek closes quickly";

    presentation.toggleTray(1);
    // The press pins the toggled tray. Its exit then starts the two-second delay instead of the
    // quick close: still open after 1 s, closed after 2 s.
    presentation.pointerPressedOnPanel();
    presentation.hover(false, 1, true);
    rig.clock.advance(1s);
    EXPECT_TRUE(presentation.isExpanded()) << "a pinned tray waits for the auto-hide delay";
    rig.clock.advance(1s);
    EXPECT_FALSE(presentation.isExpanded());
}

TEST_F(Shelf, LetsTheCompanionTakeThePointerFromTheIsland)
{
    rig.start();
    ShelfPresentation& presentation = model.presentation();
    presentation.hover(true, 1, true);
    // The companion takes the pointer before the island's arrival delay has passed, so the hover
    // never begins, even a second later.
    presentation.companionHover(true, 1);
    rig.clock.advance(1s);
    EXPECT_FALSE(presentation.isHovering()) << "the arrival was cancelled";
    // No new hover(true) is sent. The island has not reported an exit, so leaving the companion
    // resumes its arrival, which counts as a hover within 150 ms.
    presentation.companionHover(false, 1);
    rig.clock.advance(150ms);
    EXPECT_TRUE(presentation.isHovering());
    presentation.companionHover(true, 1);
    EXPECT_FALSE(presentation.isHovering()) << "an idle island gives up its card";
    EXPECT_FALSE(presentation.isExpanded()) << "no dwell while on the companion";
}

TEST_F(Shelf, ClosesAHotkeyTrayAfterItsTimeUnlessSomethingHoldsIt)
{
    rig.start([](ShelfPreferences& preferences) { preferences.hotkeys.filesDuration = 10; });
    ShelfPresentation& presentation = model.presentation();
    presentation.openTray(ShelfDefaultPage::files, 1, true, std::nullopt, false);
    rig.clock.advance(9s);
    EXPECT_TRUE(presentation.isExpanded());
    rig.clock.advance(1s);
    EXPECT_FALSE(presentation.isExpanded());

    presentation.openTray(ShelfDefaultPage::files, 1, true, std::nullopt, false);
    // Typing begins after the tray has opened. The close falls due at 10 s and is held back, so
    // the tray is still open at 20 s.
    rig.panel.typing = true;
    rig.clock.advance(20s);
    EXPECT_TRUE(presentation.isExpanded()) << "typing holds it; the next exit closes it";

    // This replaces the tray left open above. With typing off, 20 s are twice filesDuration, yet
    // neither that time nor the pointer's exit closes a hotkey peek.
    presentation.openTray(std::nullopt, 1, true, ShelfTrayPeek::hotkey, false);
    presentation.hover(true, 1, false);
    presentation.hover(false, 1, false);
    rig.panel.typing = false;
    rig.clock.advance(20s);
    EXPECT_TRUE(presentation.isExpanded()) << "a held hotkey's peek ends with its release";

    // No interaction was begun here, so the depth must stay at 0 and not fall below it. The call
    // still checks whether anything holds the tray, and a second later it is closed.
    presentation.setExternalInteraction(false);
    EXPECT_EQ(presentation.interactionDepth(), 0);
    rig.clock.advance(1s);
    EXPECT_FALSE(presentation.isExpanded()) << "the end of an interaction closes what nothing holds";
}

TEST_F(Shelf, RemembersTheLastPageAndPlaysOneHapticTickAtATime)
{
    rig.start([](ShelfPreferences& preferences) { preferences.tray.defaultPage = ShelfDefaultPage::lastUsed; });
    ShelfPresentation& presentation = model.presentation();
    presentation.selectPage(ShelfDefaultPage::clipboard);
    // lastUsed is a request, not a page: it resolves to the page selected last, here the
    // clipboard.
    presentation.selectPage(ShelfDefaultPage::lastUsed);
    EXPECT_EQ(presentation.page(), ShelfDefaultPage::clipboard);
    presentation.selectPage(ShelfDefaultPage::menuBar);
    presentation.selectPage(ShelfDefaultPage::widgets);
    // No page is given and the default is lastUsed, so the tray opens on widgets, the latest
    // choice. No screen is given either.
    presentation.openTray(std::nullopt, std::nullopt, false, std::nullopt, false);
    EXPECT_EQ(presentation.page(), ShelfDefaultPage::widgets);
    EXPECT_EQ(rig.state(1), State::tray());
    EXPECT_EQ(rig.state(2), State::tray()) << "no screen given: every screen shows it";

    presentation.selectPage(ShelfDefaultPage::menuBar);
    presentation.collapse();
    // The menuBar page selected earlier, while the tray was closed, recorded nothing. A report
    // needs the page to be on view: true when it is selected in the open tray, false at the
    // collapse.
    EXPECT_EQ(rig.menuBarPageVisibility, (std::vector{true, false}));
    rig.panel.overview = true;
    presentation.openTray(ShelfDefaultPage::files, 1, false, std::nullopt, false);
    presentation.openWidgetDetail(weather);
    EXPECT_EQ(rig.menuBarPageVisibility, (std::vector{true, false, true})) << "the overview always shows the unit";
    presentation.collapse();

    // Calls at 0, 200 and 400 ms leave two patterns in all: a call too soon after a played one is
    // dropped.
    presentation.haptic();
    rig.clock.advance(200ms);
    presentation.haptic();
    rig.clock.advance(200ms);
    presentation.haptic();
    EXPECT_EQ(rig.haptics.patterns.size(), 2U);
}

TEST_F(Shelf, AddsDroppedFilesInOrderAndStopsWithTheShelf)
{
    rig.start();
    // The drop mixes an accepted file, a web link, a refused file and another accepted file. That
    // c still arrives shows that neither the link nor the refusal ends the batch.
    rig.history.refused = {u"b"_s};
    const QList<QUrl> drop{QUrl::fromLocalFile(u"/t/a"_s), QUrl(u"https://example.org/x"_s),
                           QUrl::fromLocalFile(u"/t/b"_s), QUrl::fromLocalFile(u"/t/c"_s)};
    model.actions().receiveFiles(drop, 1);
    EXPECT_EQ(model.presentation().page(), ShelfDefaultPage::files);
    EXPECT_TRUE(model.presentation().trayOpenedForFiles());
    rig.clock.advance(3s);
    EXPECT_EQ(rig.history.added, (QStringList{u"a"_s, u"c"_s})) << "the link is passed over, the refused file reported";
    EXPECT_EQ(model.lastError(), u"The disk is full."_s);
    model.presentation().selectPage(ShelfDefaultPage::widgets);
    EXPECT_EQ(model.lastError(), std::nullopt) << "a new page clears the banner";

    rig.history.added.clear();
    model.actions().receiveFiles(drop, 1);
    // After 1.5 s a is in and c is still to come. The shelf is stopped and restarted at once, so
    // it is running for the next 5 s, and c stays out because its drop belonged to the earlier
    // run.
    rig.clock.advance(1500ms);
    model.apply(model.preferences(), false);
    model.apply(model.preferences(), true);
    rig.clock.advance(5s);
    EXPECT_EQ(rig.history.added, QStringList{u"a"_s}) << "a restart ends the drop before its next file";

    // The shelf keeps running here; the tray switch alone turns the intake off.
    rig.preferences.tray.enabled = false;
    model.apply(rig.preferences, true);
    rig.history.added.clear();
    model.actions().receiveFiles(drop, 1);
    rig.clock.advance(5s);
    EXPECT_TRUE(rig.history.added.isEmpty()) << "no tray, no intake";
    EXPECT_FALSE(model.presentation().isExpanded());
}

TEST_F(Shelf, TurnsEveryFailedActionIntoOneSentence)
{
    rig.start();
    ShelfActions& actions = model.actions();
    struct Case {
        ShelfOpener::Result calendarApp;
        std::optional<QString> error;
    };
    for (const Case& test : {Case{ShelfOpener::Result::opened, std::nullopt},
                             Case{ShelfOpener::Result::notFound, L10n::translate(u"找不到日历应用。"_s)},
                             Case{ShelfOpener::Result::failed, L10n::translate(u"无法打开日历应用，请稍后重试。"_s)}}) {
        // Cleared for each case, so that the error read below, or its absence, belongs to this
        // result.
        model.clearError();
        rig.opener.calendarApp = test.calendarApp;
        actions.openCalendarApp();
        EXPECT_EQ(model.lastError(), test.error);
    }

    model.clearError();
    actions.openMeeting({});
    EXPECT_TRUE(rig.opener.meetings.empty()) << "no link, nothing to open";
    rig.opener.meetingOpens = false;
    actions.openMeeting({.meetingURL = QUrl(u"https://meet.example.org/a"_s)});
    EXPECT_EQ(model.lastError(), L10n::translate(u"无法打开会议链接，请检查默认浏览器或会议应用。"_s));

    actions.seek(12);
    // The command reaches the transport and its failure comes back later, so pending work has to
    // run before either is read.
    settle();
    const ShelfMediaCommand seek{.kind = ShelfMediaCommand::Kind::seek, .position = 12};
    EXPECT_EQ(rig.media.performed, std::vector{seek});
    EXPECT_EQ(model.lastError(), ShelfActions::mediaFailure(ShelfMediaCommandFailure::unsupported));
}

TEST_F(Shelf, OpensTheSettingsForAccessRefusedBeforeAndRetriesOnlyWhileRunning)
{
    using Pane = ShelfOpener::PrivacyPane;
    rig.start();
    rig.permissions.denied = {Permission::eventListening};
    model.requestPermission(ShelfCapability::volume);
    EXPECT_EQ(rig.opener.panes, std::vector{Pane::listenEvent});
    EXPECT_TRUE(rig.system.started) << "the monitor was restarted";
    // The denied permission behind volume led to a privacy pane; the request for agents adds none,
    // so the count stays at 1.
    model.requestPermission(ShelfCapability::agents);
    EXPECT_EQ(rig.opener.panes.size(), 1U);

    model.apply(model.preferences(), false);
    model.retry(ShelfCapability::battery);
    EXPECT_FALSE(rig.system.started) << "no restart while stopped";
    model.retry(ShelfCapability::clipboard);
    // Gives a mistaken start time to show itself. The single start counted is the one made by
    // rig.start().
    settle();
    EXPECT_EQ(rig.history.starts, 1);
}

TEST_F(Shelf, ClosesTheTrayForItsSwitchOrTheSettingsUnlessAnInteractionHoldsIt)
{
    for (const bool interacting : {false, true}) {
        ShelfModelRig fresh;
        fresh.start();
        fresh.model().presentation().openTray(std::nullopt, 1, false, std::nullopt, false);
        if (interacting)
            Q_EMIT fresh.history.sharingPickerVisibilityChanged(true);
        fresh.preferences.tray.enabled = false;
        fresh.model().apply(fresh.preferences, true);
        EXPECT_EQ(fresh.model().presentation().isExpanded(), interacting);
        fresh.model().presentation().openTray(std::nullopt, 1, true, std::nullopt, false);
        fresh.model().showSettings();
        EXPECT_EQ(fresh.model().presentation().isExpanded(), interacting) << "the settings close the same way";
        EXPECT_EQ(fresh.settingsShown, 1);
    }
}

TEST_F(Shelf, StoppingClearsTheTransientStateButKeepsTheReadings)
{
    rig.start();
    reportSnapshot({.volume = 0.3});
    model.presentation().openTray(ShelfDefaultPage::files, 1, false, std::nullopt, false);
    model.reportError(u"x"_s);
    report(VolumeKeyHandled{});
    // The stop finds an open tray, an error and a running lease, so each has something to clear.
    // The selected page survives along with the readings.
    model.apply(model.preferences(), false);
    EXPECT_FALSE(model.presentation().isExpanded());
    EXPECT_EQ(model.lastError(), std::nullopt);
    EXPECT_EQ(model.activities().current(), std::nullopt);
    EXPECT_EQ(model.presentation().page(), ShelfDefaultPage::files);
    EXPECT_EQ(model.readings().system().volume, 0.3);
    EXPECT_EQ(rig.clock.pendingAlarms(), 0) << "no clock while stopped";
    // The new value differs from 0.3, so a snapshot stored after the stop would be noticed.
    reportSnapshot({.volume = 0.9});
    EXPECT_EQ(model.readings().system().volume, 0.3) << "not stored while stopped";
}

} // namespace
} // namespace Pellmora
