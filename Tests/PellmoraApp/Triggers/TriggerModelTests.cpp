/*
 * Feeds one trigger with applications, battery, network, location, scripts and time, and checks
 * when it fires. The clock is manual, so windows, intervals and script runs pass without waiting,
 * and each apply settles before the test goes on. Scripts are answered by the fixture after one
 * second of that clock. The sensors are built by the model through a factory that hands them fake
 * facilities.
 */
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Platform/FakeServices.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

/// The clock starts on a Monday at noon.
struct Triggers : testing::Test {
    // Takes one second of the manual clock and reads output at the end of it. The status is 1 even
    // for a yes, so the verdict has to come from the output.
    Task<ScriptOutcome> answer()
    {
        ++runs;
        co_await shielded(clock.sleep(1s));
        co_return {.output = output, .status = 1};
    }

    // Keeps the trigger's id, so a changed list of conditions counts as an edit of the same
    // trigger.
    void apply(const std::vector<TriggerCondition>& conditions)
    {
        trigger.conditions = conditions;
        model.apply({.triggers = {trigger}});
        settle();
    }

    [[nodiscard]] bool fires() const { return model.fired().contains(trigger.id); }

    ManualClock clock;
    FakeFacilities desktop{clock};
    // The sensors take ownership in the factory below. The factory may therefore run no more than
    // once, or two owners would delete the same object.
    FakeLocationManager* location = new FakeLocationManager;
    std::function<QTimeZone()> timeZone = QTimeZone::utc;
    TriggerModel model{clock,
                       [this](TriggerSensors::Hooks hooks) {
                           return std::make_unique<TriggerSensors>(clock, desktop.facilities(), std::move(hooks),
                                                                   std::unique_ptr<LocationManaging>(location));
                       },
                       {.runScript = [this](QString) { return answer(); }, .timeZone = [this] { return timeZone(); }}};
    Trigger trigger{
        .id = QUuid::createUuid(), .isActive = true, .items = {{u"app"_s, u"item"_s}}, .presetID = QUuid::createUuid()};
    QString output = u"yes"_s;
    int runs = 0;
};

TEST_F(Triggers, AnApplicationFiresItsTriggerWhileItRuns)
{
    QString signalled;
    QObject::connect(&model, &TriggerModel::wantedChanged,
                     [&] { signalled += u"wanted%1 "_s.arg(model.wantedItems().size()); });
    QObject::connect(&model, &TriggerModel::presetsChanged,
                     [&] { signalled += u"presets%1 "_s.arg(model.firingPresets().size()); });
    desktop.applications.launch(100, u"editor"_s);
    apply({{AppCondition{u"editor"_s}}});
    desktop.applications.launch(101, u"other"_s);
    desktop.applications.quit(100);
    // Wanted items are announced before presets, both when the trigger starts and when it stops.
    // The other application changes neither and adds no signal.
    EXPECT_EQ(signalled, u"wanted1 presets1 wanted0 presets0 "_s);

    // Switching triggers off as a whole also clears the facts gathered for them.
    model.apply({.enabled = false, .triggers = {trigger}});
    EXPECT_TRUE(model.facts().runningApplications.isEmpty());
}

TEST_F(Triggers, TheBatteryIsAskedForOnceAndAMissingServiceDoesNoHarm)
{
    int needs = 0;
    QObject::connect(&model, &TriggerModel::batteryNeedChanged, [&] { ++needs; });
    apply({{BatteryCondition{}}});
    model.setBattery({{.onBattery = true}});
    EXPECT_TRUE(fires());
    // The network service is missing here. Its unknown state must not pass for being disconnected,
    // so the second condition keeps the trigger from firing.
    apply({{BatteryCondition{}}, {WiFiCondition{WiFiCondition::When::disconnectedFromAll}}});
    EXPECT_TRUE(eventually([&] { return model.sensors()->wifi().eventMonitoringError().has_value(); }));
    EXPECT_FALSE(fires());
    // The need for the battery lasts across both calls of apply and is announced once.
    EXPECT_EQ(needs, 1);
}

TEST_F(Triggers, LocationIsFollowedWhileAConditionOrTheEditorNeedsIt)
{
    model.sensors()->setEditorLocating(true);
    location->answer(LocationAuthorization::authorized);
    EXPECT_EQ(model.locationAuthorization(), LocationAuthorization::authorized);
    apply({{LocationCondition{LocationCondition::Region(10, 10, 1000)}}});
    // The condition was applied before the editor lets go, so the location is followed without a
    // gap.
    model.sensors()->setEditorLocating(false);
    location->locate({10, 10});
    EXPECT_TRUE(fires());
    // Once nothing needs the location any more, the known position is forgotten.
    apply({});
    EXPECT_EQ(model.facts().location, std::nullopt);
}

TEST_F(Triggers, AScriptRunsOnlyWhileTheRestOfItsTriggerHolds)
{
    // It is noon, so the window opens in an hour. Until then the script must not run even once.
    apply({{TimeCondition{.from = 13 * 60, .to = 14 * 60}}, {ScriptCondition{u"check"_s, 600}}});
    clock.advance(1h);
    EXPECT_EQ(runs, 0);
    clock.advance(2s);
    EXPECT_TRUE(fires());
    output = u"no"_s;
    clock.advance(601s);
    EXPECT_FALSE(fires());
    clock.advance(5h);
    // The window lasts an hour and the script repeats every 600 seconds, which makes six runs: one
    // at the opening and five more. The hours after the window add none, and the last result is
    // dropped.
    EXPECT_EQ(runs, 6);
    EXPECT_TRUE(model.facts().scriptResults.isEmpty());
}

TEST_F(Triggers, TheVerdictOfAnEditedScriptIsDropped)
{
    apply({{ScriptCondition{u"old"_s}}});
    // The old script is half done when it is replaced. Its yes arrives at 1 s and must be ignored;
    // the new script started at 0.5 s, so its own answer comes at 1.5 s.
    clock.advance(500ms);
    apply({{ScriptCondition{u"new"_s}}});
    clock.advance(500ms);
    EXPECT_FALSE(fires());
    clock.advance(500ms);
    EXPECT_TRUE(fires());
}

TEST_F(Triggers, AWindowOpensOnTimeAfterASuspend)
{
    apply({{TimeCondition{.from = 17 * 60, .to = 18 * 60}}});
    desktop.session.setMachineAwake(false);
    // Moves the wall clock from 12:00 to 16:00 without letting timers run, as in a suspend. A
    // timer still set for the original five hours would miss 17:00, so waking has to plan the
    // opening anew.
    clock.setWallTime(clock.wallTime().addSecs(4 * 3600));
    desktop.session.setMachineAwake(true);
    clock.advance(1h + 1s);
    EXPECT_TRUE(fires());
}

TEST_F(Triggers, ANightWindowIsAnHourShorterOrLongerWhenTheClocksChange)
{
    const QTimeZone berlin("Europe/Berlin");
    timeZone = [&] { return berlin; };
    // The window from 22:00 to 6:00 normally lasts 8 hours. The night in March loses one and the
    // night in October gains one.
    for (const auto& [saturday, length] : {std::pair{QDate(2026, 3, 28), 7h}, {QDate(2026, 10, 24), 9h}}) {
        clock.setWallTime(QDateTime(saturday, QTime(21, 59), berlin));
        // Sunday is 1, so 7 is Saturday. The window belongs to the day on which it starts, and
        // Sunday night doesn't count.
        apply({{TimeCondition{.from = 22 * 60, .to = 6 * 60, .weekdays = std::set<qint64>{7}}}});
        std::chrono::hours firing{};
        // Samples fall at one minute before each full hour, starting from 21:59. The window is
        // open from minute 1, so in March samples 1 to 7 hit it and in October samples 1 to 9.
        for (int hour = 0; hour < 30; ++hour) {
            clock.advance(1h);
            firing += fires() ? 1h : 0h;
        }
        EXPECT_EQ(firing, length);
    }
}

} // namespace
} // namespace Pellmora
