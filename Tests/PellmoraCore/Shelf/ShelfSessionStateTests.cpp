/*
 * Checks the state that decides whether the shelf can be shown and which services must run for it.
 * Session events and fullscreen changes are played in order against one state object, because each
 * result depends on what came before. The service plan is different: it derives its answers from
 * the preferences passed in, so each of its cases stands alone.
 */
#include <PellmoraCore/Shelf/Session/ShelfServicePlan.h>
#include <PellmoraCore/Shelf/Session/ShelfSessionState.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

using Event = ShelfSessionState::Event;
using Timer = ShelfFullscreenSuppression::Timer;

TEST(ShelfSessionState, IsAvailableOnlyWhileAllFourHold)
{
    struct Case {
        ShelfSessionState start;
        std::vector<Event> events;
        bool available;
    };
    // The conditions are kept apart, and each is restored by its own event. Waking the display
    // does not undo sleep, so the fourth case stays unavailable until wake arrives. A lock
    // received while the session is resigned is remembered, so activating the session is not
    // enough without an unlock.
    const std::vector<Case> cases{
        {{}, {}, true},
        {{.unlocked = false}, {}, false},
        {{.unlocked = false}, {Event::unlock}, true},
        {{}, {Event::sleep, Event::displayWake}, false},
        {{}, {Event::sleep, Event::displayWake, Event::wake}, true},
        {{}, {Event::displaySleep}, false},
        {{}, {Event::resignSession, Event::lock, Event::activateSession}, false},
        {{}, {Event::resignSession, Event::lock, Event::activateSession, Event::unlock}, true},
    };
    for (const Case& test : cases) {
        ShelfSessionState state = test.start;
        for (const Event event : test.events)
            state.receive(event);
        EXPECT_EQ(state.isAvailable(), test.available) << testing::PrintToString(test.events.size());
    }
}

TEST(ShelfFullscreenSuppression, HidesAtOnceAndShowsAgainOnlyAfterTheRecheck)
{
    /// One update or re-check, with the state and the timer command it must give.
    struct Step {
        // For a re-check just the fullscreen value is passed on; its hide and timer values are not
        // read.
        enum class Kind { update, recheck } kind = Kind::update;
        bool hide = true;
        bool fullscreen = false;
        Timer timer = Timer::none;
        bool suppressed = false;
        bool awaiting = false;
    };
    using enum Step::Kind;
    struct Story {
        const char* name;
        std::vector<Step> steps;
    };
    // Hiding takes effect at once, while leaving fullscreen keeps the shelf hidden and asks for a
    // timer. A second update during the wait gives no new command, so one timer runs at most. The
    // wait ends in one of three ways: the re-check shows the shelf or finds fullscreen again, the
    // preference is turned off, or fullscreen returns; the last two also cancel the timer.
    const std::vector<Story> stories{
        {"the preference off never hides", {{update, false, true, Timer::none, false, false}}},
        {"leaving fullscreen schedules one re-check",
         {{update, true, true, Timer::none, true, false},
          {update, true, false, Timer::schedule, true, true},
          {update, true, false, Timer::none, true, true},
          {recheck, true, false, Timer::none, false, false}}},
        {"turning the preference off while waiting cancels and shows",
         {{update, true, true, Timer::none, true, false},
          {update, true, false, Timer::schedule, true, true},
          {update, false, false, Timer::cancel, false, false}}},
        {"entering fullscreen again while waiting cancels and keeps it hidden",
         {{update, true, true, Timer::none, true, false},
          {update, true, false, Timer::schedule, true, true},
          {update, true, true, Timer::cancel, true, false}}},
        {"a re-check that finds fullscreen again keeps it hidden",
         {{update, true, true, Timer::none, true, false},
          {update, true, false, Timer::schedule, true, true},
          {recheck, true, true, Timer::none, true, false}}},
        {"nothing to clear while showing", {{update, true, false, Timer::none, false, false}}},
    };
    for (const Story& story : stories) {
        SCOPED_TRACE(story.name);
        // A new object starts out showing and not waiting, which the story with nothing to clear
        // relies on.
        ShelfFullscreenSuppression suppression;
        for (const Step& step : story.steps) {
            if (step.kind == update)
                EXPECT_EQ(suppression.update(step.hide, step.fullscreen), step.timer);
            else
                suppression.clearElapsed(step.fullscreen);
            // The whole state is compared after both kinds of step, as a re-check returns no
            // command that could be tested.
            EXPECT_EQ(suppression, (ShelfFullscreenSuppression{step.suppressed, step.awaiting}));
        }
    }
}

TEST(ShelfServicePlan, AsksForTheServicesThatTheActivitiesOrTheTrayShow)
{
    struct Case {
        const char* name;
        bool music = true;
        bool calendar = true;
        bool hazards = true;
        bool tray = true;
        ShelfTrayWidget leading = ShelfTrayWidget::none;
        ShelfTrayWidget trailing = ShelfTrayWidget::none;
        bool needsMusic;
        bool needsCalendar;
        bool needsWeather;
    };
    using enum ShelfTrayWidget;
    // An activity needs its service whatever the tray does. A vinyl or calendar widget adds a need
    // just while the tray is enabled, but a weather widget counts even in a disabled one. The
    // focus widget needs none of the three services.
    const std::vector<Case> cases{
        {"every activity", true, true, true, true, none, none, true, true, true},
        {"no activity and no widget", false, false, false, true, none, focus, false, false, false},
        {"a vinyl widget in an enabled tray", false, false, false, true, vinyl, none, true, false, false},
        {"a vinyl widget in a disabled tray", false, false, false, false, vinyl, none, false, false, false},
        {"a calendar widget in an enabled tray", false, false, false, true, none, calendar, false, true, false},
        {"a weather widget even in a disabled tray", false, false, false, false, none, weather, false, false, true},
    };
    for (const Case& test : cases) {
        ShelfPreferences preferences;
        preferences.music.enabled = test.music;
        preferences.calendar.enabled = test.calendar;
        // The three hazards are switched together, so these cases do not show what a single one
        // would ask for.
        preferences.weather.rainEnabled = preferences.weather.snowEnabled = preferences.weather.iceEnabled =
            test.hazards;
        preferences.tray.enabled = test.tray;
        preferences.tray.leadingWidget = test.leading;
        preferences.tray.trailingWidget = test.trailing;
        EXPECT_EQ(ShelfServicePlan::needsMusic(preferences), test.needsMusic) << test.name;
        EXPECT_EQ(ShelfServicePlan::needsCalendar(preferences), test.needsCalendar) << test.name;
        EXPECT_EQ(ShelfServicePlan::needsWeather(preferences), test.needsWeather) << test.name;
    }
}

TEST(ShelfServicePlan, SetsUpThePlaceAndTheHistory)
{
    ShelfWeatherPreferences weather;
    weather.manualLocation = u"Oslo"_s;
    weather.manualLatitude = 59.9;
    // Both coordinates are needed; a name with half a position gives no place.
    EXPECT_EQ(ShelfServicePlan::manualPlace(weather), std::nullopt) << "a latitude without a longitude";
    weather.manualLongitude = 10.7;
    EXPECT_EQ(ShelfServicePlan::manualPlace(weather), (ShelfWeatherPlace{u"Oslo"_s, std::nullopt, 59.9, 10.7}));

    ShelfHistoryPreferences history;
    history.clipboardIgnoredApps = {u"a.b"_s};
    // The second argument says whether the service runs. The same preferences give a disabled
    // clipboard when it is false and an enabled one when it is true.
    EXPECT_FALSE(ShelfServicePlan::history(history, false).clipboardEnabled) << "no capture while stopped";
    const ShelfHistoryConfiguration running = ShelfServicePlan::history(history, true);
    EXPECT_TRUE(running.clipboardEnabled);
    // The limits 6 and 50 come from the default preferences, since this test sets just the ignored
    // apps.
    EXPECT_EQ(running.fileLimit, 6);
    EXPECT_EQ(running.clipboardLimit, 50);
    EXPECT_EQ(running.ignoredBundleIdentifiers, QSet<QString>{u"a.b"_s});

    // Values set directly can lie outside the limits until bounded() is called: 40 files become 6,
    // a clipboard limit of 0 becomes 1, and a negative interval becomes 0. The object is const, so
    // bounded() has to return the corrected values and leave the original as it is.
    const ShelfHistoryConfiguration absurd{.fileLimit = 40, .clipboardLimit = 0, .fileRetentionInterval = -5};
    EXPECT_EQ(absurd.bounded().fileLimit, 6);
    EXPECT_EQ(absurd.bounded().clipboardLimit, 1);
    EXPECT_EQ(absurd.bounded().fileRetentionInterval, 0);
}

} // namespace
} // namespace Pellmora
