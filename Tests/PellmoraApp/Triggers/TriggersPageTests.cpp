/*
 * Operates the triggers page and its editor as a user would, by clicks and keys on named controls,
 * then compares what was stored. Tests prepare preferences, triggers and presets first, since
 * opening the window starts the model from them. An edit stays a draft in the editor until it is
 * saved, and saved triggers are read back from the stored configuration. Fake location and script
 * services supply the outside answers. The last two tests work without a window, on the page's
 * presenters and on the map's camera.
 */
#include <PellmoraApp/Settings/PagePresenter.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraApp/Shell/SettingsPageFactory.h>
#include <PellmoraApp/Triggers/Conditions/ConditionPresenter.h>
#include <PellmoraApp/Triggers/Map/MapCamera.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <Support/App/PresetScene.h>
#include <Support/Foundation/Await.h>
#include <Support/Views/Gallery.h>
#include <Support/Views/ViewStage.h>

#include <QDir>
#include <QQuickWindow>

namespace Pellmora {
namespace {

using namespace Testing;

struct TriggersPage : PresetScene {
    /// Tall enough for the gallery to show whole cards.
    static constexpr QSize tall{780, 860};

    // The hooks have to be in place before the rig starts. Scripts go through the runScript field
    // on each run, so a test can replace the answer while the page is open.
    TriggersPage()
    {
        rig.makeTriggerSensors = [this](TriggerSensors::Hooks hooks) {
            auto manager = std::make_unique<FakeLocationManager>();
            // Kept for the tests to steer. The sensors own the manager, so this pointer is valid
            // as long as they live.
            location = manager.get();
            return std::make_unique<TriggerSensors>(rig.bar.clock, rig.bar.desktop.facilities(), std::move(hooks),
                                                    std::move(manager));
        };
        rig.runTriggerScript = [this](QString script) { return runScript(std::move(script)); };
    }

    ViewDriver open(QSize size = SettingsWindowController::minimumSize)
    {
        // The page is selected before the window is built, so the window opens directly on the
        // triggers.
        start(u"a|bc|de").navigation().setPage(SettingsPage::triggers);
        settings = makeSettingsWindow(SettingsContext{model()}, stage.engine);
        settings->window().window().resize(size);
        settings->window().present();
        return ViewDriver(settings->window());
    }

    /// Opens the editor on a new trigger, and adds conditions of these kinds.
    ViewDriver openNew(const QStringList& kinds)
    {
        const ViewDriver view = open(tall);
        view.click(u"triggers.add"_s);
        view.fill(u"trigger.name"_s, u"Work"_s);
        for (const QString& kind : kinds)
            view.choose(u"triggers.addCondition"_s, kind);
        return view;
    }

    // Builds the name of a control in the list, for example triggers.row.3.fired for the fourth
    // trigger.
    [[nodiscard]] static QString row(std::size_t index, const QString& part = {})
    {
        return u"triggers.row.%1"_s.arg(index) + part;
    }

    // Holds as long as the built-in triggers stand first in the list, in the order of builtIns,
    // with none deleted.
    [[nodiscard]] static QString rowOf(Trigger::BuiltIn builtIn, const QString& part)
    {
        const auto& all = Trigger::builtIns();
        return row(std::size_t(std::ranges::find(all, builtIn, &Trigger::builtIn) - all.begin()), part);
    }

    // Takes the source text and looks for its translation. It polls, since texts can appear later.
    [[nodiscard]] static bool says(const ViewDriver& view, const QString& text)
    {
        return eventually([&] { return view.texts().contains(L10n::translate(text)); });
    }

    // Reads the stored configuration rather than the model's state, so it shows what really
    // reached the store.
    [[nodiscard]] std::vector<Trigger> saved() const { return rig.stored()->preferences.triggers.triggers; }

    // Returns the last trigger in the list, which is the edited one when it was just added or
    // already stood last.
    Trigger save(const ViewDriver& view) const
    {
        view.click(u"trigger.done"_s);
        return saved().back();
    }

    // Null until the sensors are made.
    FakeLocationManager* location = nullptr;
    /// What the triggers' scripts answer; by default they run for real.
    std::function<Task<ScriptOutcome>(QString)> runScript = TriggerModel::runLocally;
    ViewStage stage;
    // Declared after the stage, so that the window is destroyed before the engine it was built on.
    std::unique_ptr<SettingsWindowController> settings;
};

TEST_F(TriggersPage, SwitchesSelectsAndDeletesTriggersAndShowsWhichFire)
{
    preferences.advanced.indexing = false;
    addTrigger(u"org.editor"_s).symbol = u"no.such.symbol"_s;
    const ViewDriver view = open({780, 700});
    openApplication(u"org.editor"_s);
    // Row 3 is the added trigger, behind the three built-in ones.
    EXPECT_TRUE(view.property(row(3, u".fired"_s), "fired").toBool());
    // Nothing is selected yet, so there is nothing to delete.
    EXPECT_FALSE(view.property(u"triggers.delete"_s, "enabled").toBool());

    view.click(row(0));
    // Moves the selection from row 0 to row 1. The second built-in trigger is deleted, and the
    // third one takes its place at index 1.
    view.press(Qt::Key_Down);
    Gallery::capture(view, u"triggers"_s);
    view.click(u"triggers.delete"_s);
    ASSERT_EQ(saved().size(), 3u);
    EXPECT_EQ(saved()[1].id, Trigger::builtIns()[2].id);
    // The selection doesn't pass to the next row, so a second click can't delete another trigger.
    EXPECT_FALSE(view.property(u"triggers.delete"_s, "enabled").toBool());

    // The deletion moved the added trigger from row 3 to row 2.
    view.click(row(2, u".active"_s));
    EXPECT_FALSE(saved().back().isActive);
    EXPECT_FALSE(view.property(row(2, u".fired"_s), "fired").toBool());
    // With triggers off as a whole, the switches of the single rows can't be used.
    view.click(u"triggers.enabled"_s);
    EXPECT_FALSE(view.property(row(2, u".active"_s), "enabled").toBool());
    // Indexing was turned off at the start, and its notice leads to the page where it can be
    // turned on.
    view.click(u"triggers.indexing.action"_s);
    EXPECT_EQ(model().navigation().page(), SettingsPage::advanced);
}

TEST_F(TriggersPage, ABuiltInTriggerCanBeRenamedButItsOwnTitleIsNotStored)
{
    const ViewDriver view = open();
    const auto rename = [&](const QString& name) {
        view.click(row(2));
        view.press(Qt::Key_Return);
        const QString title = view.property(u"trigger.name"_s, "text").toString();
        // Leaves the field edited but empty, so that the title typed next counts as input even
        // when it equals the old one.
        view.fill(u"trigger.name"_s, u"x"_s);
        view.press(Qt::Key_Backspace);
        view.type(name.isEmpty() ? title : name);
        view.press(Qt::Key_Return);
        return saved()[2].name;
    };
    // Typing the built-in title back in stores an empty name, not a copy of the title.
    EXPECT_EQ(rename({}), u"");
    EXPECT_EQ(rename(u"Mine"_s), u"Mine");
}

TEST_F(TriggersPage, ADraftIsDroppedWithItsEditorAndKeptWhenSavingFails)
{
    const ViewDriver view = openNew({u"location"_s});
    // The card for a location starts the locating while it is still just a draft.
    EXPECT_TRUE(model().triggers().sensors()->editorLocating());
    model().navigation().setPage(SettingsPage::general);
    // Leaving the page drops the draft and has to stop the locating with it.
    EXPECT_TRUE(eventually([&] { return !model().triggers().sensors()->editorLocating(); }));
    model().navigation().setPage(SettingsPage::triggers);
    EXPECT_EQ(saved().size(), 3u);

    view.click(row(0, u".edit"_s));
    view.click(u"trigger.delete"_s);
    EXPECT_EQ(saved().size(), 2u);

    view.click(u"triggers.addLarge"_s);
    // Puts a directory with something in it where the configuration file was. A file can't replace
    // it, so the next save fails.
    ASSERT_TRUE(QFile::remove(rig.configurationPath()) && QDir().mkpath(rig.configurationPath() + u"/taken"_s));
    view.click(u"trigger.done"_s);
    // The editor stays open with the draft and shows the model's own error.
    EXPECT_EQ(view.property(u"trigger.failure"_s, "message"), model().errorMessage().value());
    // Two triggers are left after the deletion, so the new one is numbered 3.
    EXPECT_EQ(view.property(u"trigger.name"_s, "text"), L10n::format(u"触发器 %@"_s, 3));
    view.host().window().resize(SettingsWindowController::minimumSize);
    view.choose(u"triggers.addCondition"_s, u"time"_s);
    // At the smallest window size a new card may lie out of view. The focus has to move to its
    // first field.
    EXPECT_TRUE(eventually([&] { return view.focused() == u"trigger.time.from.text"_s; }));
    Gallery::capture(view, u"trigger-failure"_s, {L10n::format(u"触发器 %@"_s, 3), *model().errorMessage()});
}

TEST_F(TriggersPage, ChoosesAPresetAndItemsInTheOrderOfTicking)
{
    // An item that isn't in the menu bar at present. Its application is installed under another
    // name, which is the one the picker has to show.
    const KeyedItem absent{u"org.backup"_s, u"Backup"_s};
    const auto box = [](const KeyedItem& item) {
        return u"itemPicker.%1/%2"_s.arg(item.bundleIdentifier, item.itemKey);
    };
    rig.bar.desktop.installedApplications.applications = {{u"org.backup"_s, u"Nightly Backup"_s}};
    const QUuid presetID = addPreset(u"||ab");
    addTrigger(u"org.editor"_s).items = {item(u'd'), absent};
    const ViewDriver view = open({780, 640});
    view.click(row(3, u".edit"_s));
    // Item d is in the shown section already, and the absent item has nothing to move, so the
    // trigger would change nothing.
    EXPECT_TRUE(says(view, u"所选的项目都已在显示区，触发时不用挪动。"_s));
    view.choose(u"trigger.preset"_s, presetID.toString());
    Gallery::capture(view, u"trigger-editor"_s);

    view.click(u"trigger.items"_s);
    // Unticking an absent item removes its box at once. Escape then discards this change, and the
    // item is still there in the end.
    view.click(box(absent));
    EXPECT_FALSE(view.has(box(absent)));
    view.press(Qt::Key_Escape);

    // Starts from d, absent. Ticking b appends it, the first click on d removes it, a follows, and
    // the second click puts d at the end: absent, b, a, d.
    view.click(u"trigger.items"_s);
    for (const QChar letter : {u'b', u'd', u'a', u'd'})
        view.click(box(item(letter)));
    EXPECT_TRUE(says(view, u"Nightly Backup"_s));
    Gallery::capture(view, u"trigger-items"_s);
    view.press(Qt::Key_Return);

    const Trigger trigger = save(view);
    EXPECT_EQ(trigger.items, (std::vector{absent, item(u'b'), item(u'a'), item(u'd')}));
    EXPECT_EQ(trigger.presetID, presetID);
}

TEST_F(TriggersPage, OffersTheRunningApplicationsOnceEachAndThenTheInstalledOnes)
{
    std::int32_t processID = 4'700'000;
    // Beta runs twice under one identifier and must be offered once.
    for (const QString& name : {u"Notes 10"_s, u"Beta"_s, u"Notes 2"_s, u"alpha"_s, u"Beta"_s})
        rig.bar.desktop.applications.launch(++processID, u"org."_s + name, name);
    rig.bar.desktop.installedApplications.applications = {{u"org.mail"_s, u"Mail"_s},
                                                          {.bundleIdentifier = u"org.helper"_s, .isListed = false},
                                                          {u"org.maps"_s, u"Maps"_s},
                                                          {u"org.text"_s, u"Editor"_s}};
    const ViewDriver view = openNew({u"app"_s, u"battery"_s, u"focus"_s});
    QStringList offered;
    for (const QVariant& entry : view.property(u"trigger.app.application"_s, "entries").toList())
        offered.append(entry.toMap()[u"title"_s].toString());
    // The order ignores case and compares numbers by value, so 2 comes before 10. The fifth entry
    // has no title, which leaves the comma at the end.
    EXPECT_EQ(offered.mid(0, 5).join(u','), u"alpha,Beta,Notes 2,Notes 10,");

    view.choose(u"trigger.app.when"_s, u"frontmost"_s);
    view.choose(u"trigger.app.application"_s, u"org.Beta"_s);
    EXPECT_TRUE(says(view, u"Beta"_s));
    // An empty choice opens the chooser with the installed applications. The helper is marked as
    // not listed and must not appear there.
    view.choose(u"trigger.app.application"_s, {});
    ASSERT_TRUE(says(view, u"Mail"_s));
    EXPECT_FALSE(view.has(u"applicationChooser.org.helper"_s));
    Gallery::capture(view, u"application-chooser"_s);
    // Mail and Maps match the two letters, Editor doesn't. Down moves from the first match to
    // Maps, and Return takes it.
    view.type(u"ma"_s);
    view.press(Qt::Key_Down);
    view.press(Qt::Key_Return);

    view.choose(u"trigger.battery.when"_s, u"below"_s);
    view.tabTo(u"trigger.battery.percent"_s);
    // One step to the left has to end at 49, the value checked in the saved condition.
    view.press(Qt::Key_Left);
    EXPECT_TRUE(says(view, u"这台电脑没有内置电池，电池条件不会满足。"_s));
    Gallery::capture(view, u"trigger-app-battery-focus"_s);
    // A removed card must leave no condition behind, so two remain of the three.
    view.click(u"trigger.focus.remove"_s);

    const std::vector<TriggerCondition> expected{
        {AppCondition{u"org.maps"_s, u"Maps"_s, AppCondition::When::frontmost}},
        {BatteryCondition{BatteryCondition::When::below, 49}}};
    EXPECT_EQ(save(view).conditions.value(), expected);
}

TEST_F(TriggersPage, TheWeekRunsFromMondayAndSundayIsStoredAsOne)
{
    const ViewDriver view = openNew({u"time"_s});
    view.fill(u"trigger.time.from.text"_s, u"22:30"_s);
    // Days are numbered from Sunday as 1, but the row starts with Monday, which is 2. Five rounds
    // of Space and Tab untick 2 to 6 and leave Sunday and Saturday, stored as 1 and 7.
    view.tabTo(u"trigger.time.weekday.2"_s);
    for (int day = 0; day < 5; ++day) {
        view.press(Qt::Key_Space);
        view.press(Qt::Key_Tab);
    }
    // The end is still at 17:00, which is earlier than 22:30, so the window runs into the next
    // day.
    EXPECT_TRUE(says(view, u"结束早于开始：跨过午夜，算在开始的那一天。"_s));
    Gallery::capture(view, u"trigger-time"_s);
    EXPECT_EQ(*save(view).condition<TimeCondition>(), (TimeCondition{22 * 60 + 30, 17 * 60, std::set<qint64>{1, 7}}));
}

TEST_F(TriggersPage, ATestRunExplainsWhatTheScriptDid)
{
    const ViewDriver view = openNew({u"script"_s});
    // A script of nothing but spaces can't be run.
    view.fill(u"trigger.script.text"_s, u" "_s);
    EXPECT_FALSE(view.property(u"trigger.script.run"_s, "enabled").toBool());
    view.fill(u"trigger.script.text"_s, u"pgrep rsync && echo yes"_s);

    // A failure or a timeout wins over an output that would mean yes. Output 2 is no yes despite
    // status 0, while YES is one despite status 1, so the status doesn't decide.
    const std::pair<ScriptOutcome, QString> cases[] = {
        {{.output = u"1"_s, .failure = u"No shell"_s}, u"error"_s},
        {{.output = u"1"_s, .timedOut = true}, u"warning"_s},
        {{.output = u"2"_s, .status = 0}, u"info"_s},
        {{.output = u"YES"_s, .errorOutput = u"careful"_s, .status = 1}, u"success"_s},
    };
    for (const auto& [outcome, kind] : cases) {
        runScript = [&](QString) -> Task<ScriptOutcome> { co_return outcome; };
        view.click(u"trigger.script.run"_s);
        EXPECT_EQ(view.property(u"trigger.script.verdict"_s, "kind"), kind);
    }
    // The text comes from the last run, with the error output on a line of its own after the
    // output.
    EXPECT_EQ(view.property(u"trigger.script.output"_s, "text"), u"YES\ncareful"_s);
    view.choose(u"trigger.script.interval"_s, u"300"_s);
    Gallery::capture(view, u"trigger-script"_s);
    EXPECT_EQ(*save(view).condition<ScriptCondition>(), (ScriptCondition{u"pgrep rsync && echo yes"_s, 300}));
}

TEST_F(TriggersPage, ARegionIsTakenFromTheMapOrTyped)
{
    const ViewDriver view = openNew({u"location"_s});
    // Opening the card asks for access once. Without a position there is no region to take yet.
    EXPECT_EQ(location->requests, 1);
    EXPECT_FALSE(view.property(u"trigger.location.take"_s, "enabled").toBool());
    location->answer(LocationAuthorization::denied);
    // The application for the location settings has to be installed for the notice's button to
    // open it.
    rig.bar.desktop.installedApplications.applications = {{u"gnome-location-panel"_s}};
    Gallery::capture(view, u"trigger-location-denied"_s);
    view.click(u"trigger.locationAccess.action"_s);
    EXPECT_EQ(rig.bar.desktop.launcher.openedApplications.size(), 1);

    location->answer(LocationAuthorization::authorized);
    location->locate({52.52, 13.405});
    EXPECT_FALSE(view.has(u"trigger.locationAccess"_s));
    const QString map = u"trigger.location.map"_s;
    // Dragging down by a quarter of the map moves its centre north. The shift of 0.0225 degrees is
    // about 2.5 km, so the map shows about 10 km from top to bottom, which agrees with the radius
    // of 5000.
    view.drag(view.pointIn(map), view.pointIn(map, {0.5, 0.75}));
    view.click(u"trigger.location.take"_s);
    // Zooming out after the region was taken must not change it.
    view.click(map + u".out"_s);
    Gallery::capture(view, u"trigger-location"_s);
    // A typed longitude replaces that of the region and leaves latitude and radius alone.
    view.fill(u"trigger.location.longitude"_s, u"-3.5"_s);

    const auto region = save(view).condition<LocationCondition>()->region.value();
    EXPECT_NEAR(region.latitude, 52.5425, 0.001);
    EXPECT_EQ(region.longitude, -3.5);
    EXPECT_NEAR(region.radius, 5000, 1);
    // Saving closes the editor, which then no longer needs the location.
    EXPECT_FALSE(model().triggers().sensors()->editorLocating());
}

/// The network's name comes from NetworkManager, which needs no location access.
TEST_F(TriggersPage, ANamedNetworkSaysWhereItsNameComesFromAndAsksForNoLocation)
{
    const ViewDriver view = open({780, 640});
    view.click(rowOf(Trigger::BuiltIn::wifi, u".edit"_s));
    // The trigger starts with a condition that needs no name, so the field is disabled and its
    // source isn't mentioned.
    EXPECT_FALSE(view.property(u"trigger.wifi.name"_s, "enabled").toBool());
    EXPECT_FALSE(view.has(u"trigger.wifi.source"_s));
    view.choose(u"trigger.wifi.when"_s, u"connectedTo"_s);
    view.choose(u"trigger.wifi.when"_s, u"notConnectedTo"_s);
    EXPECT_TRUE(view.property(u"trigger.wifi.source"_s, "text").toString().contains(u"NetworkManager"_s));
    // The space at the end belongs to the name and must not be trimmed.
    view.fill(u"trigger.wifi.name"_s, u"Home "_s);
    Gallery::capture(view, u"trigger-wifi"_s);

    // The name isn't needed for this choice but stays in the saved condition, so switching back
    // wouldn't lose it.
    view.choose(u"trigger.wifi.when"_s, u"connectedToAny"_s);
    EXPECT_FALSE(view.has(u"trigger.wifi.source"_s));
    EXPECT_FALSE(view.has(u"trigger.locationAccess"_s));
    EXPECT_EQ(location->requests, 0);
    save(view);
    const auto triggers = saved();
    // Looked up by its kind, because this trigger need not be the last in the list.
    EXPECT_EQ(*std::ranges::find(triggers, Trigger::BuiltIn::wifi, &Trigger::builtIn)->condition<WiFiCondition>(),
              (WiFiCondition{WiFiCondition::When::connectedToAny, u"Home "_s}));
}

/// A page that nobody sees costs nothing, so its editor sleeps with it, and the editor's cards and item picker too.
TEST_F(TriggersPage, TheEditorAndEverythingInItSleepWithThePage)
{
    start(u"a|bc|de");
    // The page's presenter is made directly, so no window can influence whether it sleeps.
    const std::unique_ptr<PagePresenter> page = makeSettingsPage(SettingsPage::triggers, SettingsContext{model()});
    auto* editor = page->property("editor").value<Presenter*>();
    // There is one card for each kind of condition, whether or not a trigger uses it. Direct
    // children suffice, as presenters nested deeper aren't cards.
    const QList<ConditionPresenter*> cards = editor->findChildren<ConditionPresenter*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(std::size_t(cards.size()), allCases<TriggerCondition::Kind>().size());

    QList<Presenter*> inside{editor, editor->property("itemPicker").value<Presenter*>()};
    inside.append(QList<Presenter*>(cards.begin(), cards.end()));
    // Waking is checked as well as sleeping, as a presenter that stays asleep would be just as
    // wrong.
    for (const bool asleep : {true, false}) {
        page->setAsleep(asleep);
        for (const Presenter* presenter : inside)
            EXPECT_EQ(presenter->isAsleep(), asleep) << presenter->metaObject()->className();
    }
}

TEST(MapCamera, StaysOnTheEarthAndMeasuresNoFurtherThanThePole)
{
    // The map shows a margin around the region: 1.3 times its radius, so 2000 becomes 2600.
    EXPECT_NEAR(MapCamera::around({48, 11, 2000}).visibleRegion().radius, 2600, 1);
    EXPECT_EQ(MapCamera{}.zoomed(1000).visibleRegion().radius, LocationCondition::minimumRadius);
    // From latitude 89 the pole is one degree away. The radius ends there, although the camera's
    // span of 10 would reach further.
    EXPECT_NEAR((MapCamera{{89, 0}, 10}.visibleRegion().radius), MapCamera::metresPerDegree, 1);

    const MapCamera dateLine{{0, 179}, 4};
    // One unit of panning is the span of 4 degrees. 179 + 4 = 183 crosses the date line to -177,
    // and the latitude stops at 90.
    EXPECT_EQ(dateLine.panned(1, 100).centre, (TriggerFacts::Coordinate{90, -177}));
    // -179 is 2 degrees east of 179 across the date line, so the offset is 2 / 4 = 0.5 and not
    // nearly a full turn back. The latitude gives 1 / 4 = 0.25.
    EXPECT_EQ(dateLine.offset({1, -179}), QPointF(0.5, 0.25));
}

} // namespace
} // namespace Pellmora
