/*
 * Tests the shelf's link to the menu bar from its parts up to the whole: the tick loop, the page
 * of hidden items, the companion's placement, the watch for new looks, and then the bridge that
 * runs them. The fixtures build on ShelfBridgeTest, which stores four items and their regions
 * before the app starts; the derived ones add an object under test whose hooks write into lists.
 * Time is moved by advancing a clock by hand, so tests can count the exact publishes and alerts in
 * a span. The hub tests also keep the host hooks given to the shelf and call them as the shelf
 * would.
 */
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraApp/Shelf/ShelfBridge.h>
#include <PellmoraApp/Shelf/ShelfCompanionPlacement.h>
#include <PellmoraApp/Shelf/ShelfItemWatch.h>
#include <PellmoraApp/Shelf/ShelfMenuBarPage.h>
#include <PellmoraApp/Shelf/ShelfTickLoop.h>
#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <Support/App/AppRig.h>
#include <Support/Foundation/Printers.h>

#include <QPainter>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;
using enum ItemRegion;

// With one flat colour, two pictures of different colours differ in every pixel, so a new colour
// is plainly a new look.
QImage solid(QColor colour)
{
    QImage image(18, 18, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(ShelfTickLoop, PassesOnTheSharedTicksAtThePaceAskedBeforeEachWaitAndOnlyWhileWanted)
{
    ManualClock clock;
    clock.advance(300ms); // Off the tick, so that the first wait is short.
    // The loop's callback reads this variable by reference, so the test can change the pace while
    // the loop runs.
    Duration interval = 1s;
    QList<Instant> passes;
    ShelfTickLoop loop(clock, [&] { return interval; }, [&] { passes.append(clock.now()); });

    loop.setWanted(true);
    // Asking twice must not start a second loop, which would enter each tick twice in passes.
    loop.setWanted(true);
    clock.advance(2s);
    const Instant start = passes.value(0);
    // Counted from a tick, the loop starts at 0.3 s and passes at once, then at 1 s and 2 s; the
    // clock stops at 2.3 s. The first wait is thus 0.7 s and the next a full second.
    EXPECT_EQ(passes, (QList<Instant>{start, Clock::tickAfter(start, 1s), Clock::tickAfter(start, 1s) + 1s}));

    // On battery, with energy saved, the pace halves from the next wait on.
    interval = 2s;
    // The wait that is under way still ends at the old pace. This second lets it run out, so that
    // after the clearing only passes at the new pace are collected.
    clock.advance(1s);
    passes.clear();
    clock.advance(6s);
    ASSERT_EQ(passes.size(), 3);
    for (qsizetype index = 0; index < passes.size(); ++index) {
        // The next tick after a moment 1 ms before the pass is the pass itself only if the pass
        // lies exactly on a two-second tick.
        EXPECT_EQ(passes[index], Clock::tickAfter(passes[index] - 1ms, 2s));
        EXPECT_EQ(passes[index], passes[0] + index * 2s);
    }

    // Stopped before its first turn, a loop makes no pass.
    loop.setWanted(false);
    loop.setWanted(true);
    loop.setWanted(false);
    passes.clear();
    clock.advance(10s);
    EXPECT_TRUE(passes.isEmpty());
    EXPECT_FALSE(loop.isRunning());
}

/// "vault" is always hidden, "mail" and "chat" are hidden, and "sync" is visible.
class ShelfBridgeTest : public testing::Test {
protected:
    // Stores the configuration but doesn't start the app. Tests and derived fixtures do that
    // themselves, so they can also look at an app that is launched but not yet started.
    ShelfBridgeTest()
    {
        configuration.preferences.onboardingCompleted = true;
        for (const auto& [name, region] :
             {std::pair{u"vault"_s, alwaysHidden}, {u"mail"_s, hidden}, {u"chat"_s, hidden}, {u"sync"_s, visible}}) {
            // The short name is the title and also the end of the bundle identifier, both in the
            // bar and in the stored entry. The two must agree for the entry to give the item its
            // region.
            items[name] = &rig.bar.add(u"org.example."_s + name, name);
            configuration.entries.push_back(AppRig::entry(u"org.example."_s + name, name, region));
        }
        rig.store(configuration);
    }

    [[nodiscard]] AppModel& model() const { return rig.model(); }

    // Keeps the order of the entries, so comparing the result checks the order as well as the
    // contents.
    [[nodiscard]] QStringList names(const std::vector<ShelfMenuBarEntry>& entries) const
    {
        QStringList found;
        for (const ShelfMenuBarEntry& entry : entries)
            found.append(entry.title);
        return found;
    }

    void edit(const std::function<void(ShelfPreferences&)>& change) const
    {
        ASSERT_TRUE(model().editPreferences([&](AppPreferences& preferences) { change(preferences.shelf); }));
    }

    // Needs a launched app, as it takes parts of the model. The hooks append each call to
    // published and notes, so a test sees how often the page published and not just its last
    // state.
    ShelfMenuBarPage makePage()
    {
        return {{.secondaryBar = model().secondaryBar(),
                 .mirror = model().mirror(),
                 .images = model().menuBarImages(),
                 .power = model().power(),
                 .screens = rig.bar.desktop.screens,
                 .cursor = rig.bar.desktop.cursor,
                 .clock = rig.bar.clock},
                {.publishEntries = [this](const std::vector<ShelfMenuBarEntry>& entries) { published.append(entries); },
                 .publishNote = [this](const std::optional<QString>& note) { notes.append(note); }}};
    }

    AppRig rig;
    Configuration configuration;
    QHash<QString, StatusItem*> items;
    QList<std::vector<ShelfMenuBarEntry>> published;
    QList<std::optional<QString>> notes;
};

TEST_F(ShelfBridgeTest, TheMenuBarPageListsTheHiddenItemsOnlyWhileItIsVisible)
{
    rig.start();
    ShelfMenuBarPage page = makePage();

    page.setVisible(true);
    ASSERT_TRUE(rig.advanceUntil([&] { return !published.isEmpty(); }));
    // The always hidden item comes first, then the hidden ones in their order; the visible "sync"
    // is left out.
    EXPECT_EQ(names(page.entries()), (QStringList{u"vault"_s, u"mail"_s, u"chat"_s}));
    EXPECT_TRUE(std::ranges::all_of(page.entries(), [](const auto& entry) { return !entry.image.isNull(); }));
    EXPECT_TRUE(notes.isEmpty());

    // Passes that find the same pictures publish nothing; a change is published by the next one.
    rig.bar.clock.advance(3s);
    EXPECT_EQ(published.size(), 1);
    rig.bar.remove(*items[u"mail"_s]);
    ASSERT_TRUE(rig.advanceUntil([&] { return names(page.entries()) == QStringList{u"vault"_s, u"chat"_s}; }, 3s));
    rig.finishOperations();

    // Hiding empties the page at once, and a quick hide and show leaves one loop running.
    page.setVisible(false);
    EXPECT_FALSE(page.isFollowing());
    EXPECT_TRUE(page.entries().empty());
    EXPECT_TRUE(published.last().empty());
    page.setVisible(true);
    page.setVisible(false);
    page.setVisible(true);
    ASSERT_TRUE(rig.advanceUntil([&] { return !page.entries().empty(); }));
    const qsizetype count = published.size();
    rig.bar.clock.advance(5s);
    EXPECT_EQ(published.size(), count);
    EXPECT_TRUE(page.isFollowing());
}

TEST_F(ShelfBridgeTest, TheMenuBarPageSaysWhyItIsEmptyUntilThereAreBoundaries)
{
    // Launching without starting leaves the boundaries unbuilt, which is the state the note
    // explains. startLaunched below completes the start.
    rig.launch();
    ShelfMenuBarPage page = makePage();
    page.setVisible(true);
    ASSERT_TRUE(rig.advanceUntil([&] { return page.note().has_value(); }));
    EXPECT_EQ(*page.note(), L10n::translate(u"分区边界还没建立，暂时分不出哪些项目被隐藏。"_s));
    EXPECT_TRUE(page.entries().empty());

    rig.startLaunched();
    ASSERT_TRUE(rig.advanceUntil([&] { return !page.entries().empty(); }, 2s));
    EXPECT_EQ(page.note(), std::nullopt);
    // One note gives the reason and one withdraws it. The passes in between repeated neither.
    EXPECT_EQ(notes.size(), 2);
}

TEST_F(ShelfBridgeTest, AnItemWithoutPictureOrFrameIsListedAtTheSizeOfAnUnknownItem)
{
    rig.start();
    // This item was never in the bar, so there is no picture and at first no frame to measure.
    DiscoveredItem stranger{.id = QUuid::createUuid(), .bundleIdentifier = u"org.example.gone"_s};
    const Sightings::Sources sources = model().secondaryBar().contentSources().sightings;
    EXPECT_EQ(BarContents::sizeInBar(sources, stranger), QSizeF(24, 22));
    stranger.frame = QRectF(0, 0, 31, 24);
    // A known frame gives the width, while the height stays at 22: a frame of 31 by 24 counts as
    // 31 by 22.
    EXPECT_EQ(BarContents::sizeInBar(sources, stranger), QSizeF(31, 22));
}

class ShelfCompanionPlacementTest : public ShelfBridgeTest {
protected:
    // The fields are initialised in the order written, so rig.launch() in the first one has
    // launched the app before the others ask the model for its parts. presentable and sides are
    // declared below and don't exist yet at this point, so the hooks must not be called during
    // construction.
    ShelfCompanionPlacement placement{
        {.document = rig.launch(),
         .mirror = model().mirror(),
         .images = model().menuBarImages(),
         .power = model().power(),
         .accessibility = rig.bar.facilities().accessibility,
         .screens = rig.bar.desktop.screens,
         .windows = rig.bar.facilities().windows,
         .clock = rig.bar.clock},
        {.canPresent = [this] { return presentable; },
         .side = [this] { return sides.value(sides.size() - 1, ShelfCompanionSide::hidden); },
         .publishSide = [this](ShelfCompanionSide side) { sides.append(side); }}};
    // The side published last is the current one. With nothing published the index is -1, for
    // which QList::value returns the given default, hidden.
    [[nodiscard]] ShelfCompanionSide side() const { return sides.value(sides.size() - 1, ShelfCompanionSide::hidden); }

    bool presentable = true;
    QList<ShelfCompanionSide> sides;
};

TEST_F(ShelfCompanionPlacementTest, SitsWhereTheMenuBarLeavesRoomAndHidesWhenNotWanted)
{
    using enum ShelfCompanionSide;
    rig.startLaunched();

    // Without a notched screen there is nothing to measure.
    placement.measure();
    EXPECT_EQ(side(), hidden);

    rig.bar.desktop.screens.setScreens({FakeScreens::screen(1, {0, 0, 1440, 900}, 200)});
    placement.sync(true);
    ASSERT_TRUE(rig.advanceUntil([&] { return side() == right; }));
    EXPECT_TRUE(placement.isMeasuring());

    // Items that reach into the right seat take it; the menus of the program in front end far left of the left seat.
    const auto leftmostVisible = [&] {
        double left = 1440;
        for (const DiscoveredItem& item : model().mirror().liveMirror().value(visible))
            left = std::min(left, model().mirror().frame(item).value_or(QRectF(1440, 0, 0, 0)).left());
        return left;
    };
    QList<StatusItem*> filling;
    // Adds items until the leftmost one starts at 860 or further left. The limit of 40 ends the
    // loop if the items never get that far.
    while (leftmostVisible() > 860 && filling.size() < 40) {
        filling.append(&rig.bar.add(u"org.example.fill%1"_s.arg(filling.size()), u"fill"_s));
        // The mirror must learn of the new item before the loop measures again, hence a scan and
        // the end of its operations in each round.
        model().discovery().scan();
        rig.finishOperations();
    }
    ASSERT_TRUE(rig.advanceUntil([&] { return side() == left; }, 4s));
    // Takes the newest items away first, and goes on to 900 instead of stopping at 860, so the row
    // ends clearly shorter than the length at which filling stopped.
    while (leftmostVisible() < 900) {
        rig.bar.remove(*filling.takeLast());
        model().discovery().scan();
        rig.finishOperations();
    }
    ASSERT_TRUE(rig.advanceUntil([&] { return side() == right; }, 4s));

    // A shelf that can't show anything leaves the side as it was.
    presentable = false;
    filling.append(&rig.bar.add(u"org.example.again"_s, u"fill"_s));
    model().discovery().scan();
    rig.bar.clock.advance(7s);
    EXPECT_EQ(side(), right);

    placement.sync(false);
    EXPECT_FALSE(placement.isMeasuring());
    // The full history matters here: the first measurement published nothing, as the side was
    // hidden already, and the time without a presentable shelf added nothing before the final
    // hidden.
    EXPECT_EQ(sides, (QList{right, left, right, hidden}));
}

class ShelfItemWatchTest : public ShelfBridgeTest {
protected:
    // Launches the app in the first field, as the placement fixture does. Only the name of each
    // update is kept, which is enough to tell who raised an alert and how often.
    ShelfItemWatch watch{{.document = rig.launch(),
                          .mirror = model().mirror(),
                          .images = model().menuBarImages(),
                          .bindings = model().bindings(),
                          .power = model().power(),
                          .theme = rig.bar.desktop.theme,
                          .screens = rig.bar.desktop.screens,
                          .windows = rig.bar.facilities().windows,
                          .clock = rig.bar.clock},
                         {.canPresent = [this] { return presentable; },
                          .showUpdate = [this](const ShelfItemUpdate& update) { updates.append(update.name); }}};

    // Adds to the items already watched. The identifier and title are formed as in the base
    // fixture, so that they match the items in the bar.
    void watchItems(const QStringList& names) const
    {
        edit([&](ShelfPreferences& shelf) {
            for (const QString& name : names)
                shelf.extras.watchedItems.push_back({u"org.example."_s + name, name});
        });
    }

    void paint(const QString& name, QColor colour) const
    {
        items[name]->setImage(StatusImage::fromImage(solid(colour), false));
    }

    bool presentable = true;
    QStringList updates;
};

TEST_F(ShelfItemWatchTest, TellsOfANewLookOfAHiddenWatchedItemAtMostOnceAMinute)
{
    rig.startLaunched();
    watchItems({u"mail"_s, u"sync"_s});
    // The first check only learns the present looks; with nothing to compare them to, it can't
    // tell of a change.
    watch.check();
    EXPECT_EQ(updates, QStringList());

    // A visible item is never watched; a hidden one alerts once its look changes.
    paint(u"sync"_s, Qt::red);
    paint(u"mail"_s, Qt::red);
    rig.bar.clock.advance(1s);
    watch.check();
    EXPECT_EQ(updates, QStringList{u"mail"_s});

    // Blinking between known looks, or a new one within the minute, tells nothing; after it, a new look does.
    for (const QColor colour : {QColor(Qt::blue), QColor(Qt::red), QColor(Qt::green)}) {
        paint(u"mail"_s, colour);
        rig.bar.clock.advance(5s);
        watch.check();
    }
    EXPECT_EQ(updates.size(), 1);
    // The three steps above took 15 s since the alert, so these 60 s bring it to 75 s, past the
    // minute. Yellow hasn't been seen before, so it alerts.
    rig.bar.clock.advance(60s);
    paint(u"mail"_s, Qt::yellow);
    watch.check();
    EXPECT_EQ(updates.size(), 2);
}

TEST_F(ShelfItemWatchTest, NeitherTheAppearanceNorAnUnpresentableShelfRaisesAnAlert)
{
    rig.startLaunched();
    watchItems({u"mail"_s});
    watch.check();

    // The appearance and the picture change together. The watch takes the look under the new
    // appearance as a fresh start, not as news.
    rig.bar.desktop.theme.setDark(true);
    paint(u"mail"_s, Qt::red);
    // Waiting 61 s makes sure that the limit of one alert a minute isn't what keeps the watch
    // silent.
    rig.bar.clock.advance(61s);
    watch.check();
    EXPECT_EQ(updates, QStringList());

    // While the shelf can't present, blue is neither told nor learnt. It is therefore still new
    // when the loop runs below, and makes the single update expected there.
    presentable = false;
    paint(u"mail"_s, Qt::blue);
    watch.check();
    presentable = true;
    EXPECT_EQ(updates, QStringList());

    // The loop checks on the five-second tick, and stops with the memory kept.
    watch.sync(true);
    ASSERT_TRUE(rig.advanceUntil([&] { return updates.size() == 1; }, 5s));
    watch.sync(false);
    EXPECT_FALSE(watch.isChecking());
    paint(u"mail"_s, Qt::green);
    // 70 s is long enough for both the tick and the minute's limit, so a loop still running would
    // have told of green.
    rig.bar.clock.advance(70s);
    EXPECT_EQ(updates.size(), 1);
}

class ShelfBridgeHubTest : public ShelfBridgeTest {
protected:
    // Wraps the rig's factory to keep a copy of the host before it is moved into the real one. The
    // capture takes the old factory before the assignment replaces it, so the wrapper doesn't call
    // itself. This must happen before the app starts and makes its shelf.
    ShelfBridgeHubTest()
    {
        rig.makeShelf = [this, make = rig.makeShelf](ShelfHost given) {
            host.emplace(given);
            return make(std::move(given));
        };
    }

    [[nodiscard]] ShelfBridge& bridge() const { return model().shelf(); }

    // Empty until the bridge makes the shelf, so a test must enable the shelf before using the
    // hooks.
    std::optional<ShelfHost> host;
};

TEST_F(ShelfBridgeHubTest, MakesTheShelfWhenItIsFirstEnabledAndRunsItOutsideThePreviewUntilTheEnd)
{
    rig.start();
    // With the shelf turned off in the preferences, a sync makes nothing.
    bridge().sync();
    EXPECT_FALSE(bridge().isStarted());

    // Turned on in the preview, it waits for the real configuration.
    model().preview().setPreview(true);
    edit([](ShelfPreferences& shelf) { shelf.enabled = true; });
    EXPECT_FALSE(bridge().isStarted());
    model().preview().setPreview(false);
    edit([](ShelfPreferences& shelf) { shelf.enabled = true; });
    ASSERT_TRUE(bridge().isStarted());
    EXPECT_TRUE(bridge().shelf()->isRunning());
    EXPECT_TRUE(bridge().shelf()->preferences().enabled);

    // The preview halts the shelf without discarding it: the same bridge still hands it out, and
    // it runs again once the preview ends.
    model().preview().setPreview(true);
    EXPECT_FALSE(bridge().shelf()->isRunning());
    model().preview().setPreview(false);
    EXPECT_TRUE(bridge().shelf()->isRunning());

    // The edit reaches the running shelf without a call to sync from here.
    edit([](ShelfPreferences& shelf) { shelf.extras.lyricsEnabled = true; });
    EXPECT_TRUE(bridge().shelf()->preferences().extras.lyricsEnabled);

    bridge().stop();
    EXPECT_FALSE(bridge().shelf()->isRunning());
    EXPECT_FALSE(bridge().shelf()->requestedActive());
    // A stop is final. The preferences still have the shelf enabled, yet a later sync doesn't run
    // it again.
    bridge().sync();
    EXPECT_FALSE(bridge().shelf()->isRunning());
}

TEST_F(ShelfBridgeHubTest, RunsTheCompanionAndWatchLoopsOnlyWhileTheShelfWantsThem)
{
    rig.bar.desktop.screens.setScreens({FakeScreens::screen(1, {0, 0, 1440, 900}, 200)});
    rig.start();
    edit([](ShelfPreferences& shelf) {
        shelf.enabled = true;
        shelf.extras.companionEnabled = true;
    });
    EXPECT_TRUE(bridge().companionPlacement().isMeasuring());
    // The shelf is on, but no item is watched yet, so the watch has no reason to run.
    EXPECT_FALSE(bridge().itemWatch().isChecking());
    const auto seated = [&] { return bridge().shelf()->companionSide() == ShelfCompanionSide::right; };
    // The companion gets a seat only while the shelf can present, so this has to come before the
    // wait.
    bridge().shelf()->setPresentationAvailable(true);
    ASSERT_TRUE(rig.advanceUntil(seated, 4s));

    edit([](ShelfPreferences& shelf) { shelf.extras.watchedItems.push_back({u"org.example.mail"_s, u"mail"_s}); });
    EXPECT_TRUE(bridge().itemWatch().isChecking());

    model().preview().setPreview(true);
    EXPECT_FALSE(bridge().companionPlacement().isMeasuring());
    EXPECT_FALSE(bridge().itemWatch().isChecking());
    EXPECT_EQ(bridge().shelf()->companionSide(), ShelfCompanionSide::hidden);
    model().preview().setPreview(false);
    EXPECT_TRUE(bridge().itemWatch().isChecking());
    // The shelf hid the companion when it stopped, so the seat is given again.
    bridge().shelf()->setPresentationAvailable(true);
    ASSERT_TRUE(rig.advanceUntil(seated, 4s));

    // The companion and the watched item stay set in the extras; turning off the shelf alone must
    // end both loops.
    edit([](ShelfPreferences& shelf) { shelf.enabled = false; });
    EXPECT_FALSE(bridge().companionPlacement().isMeasuring());
    EXPECT_FALSE(bridge().itemWatch().isChecking());
}

TEST_F(ShelfBridgeHubTest, AnswersTheShelfsHooksWithTheMenuBarAndTheTriggers)
{
    rig.start();
    edit([](ShelfPreferences& shelf) { shelf.enabled = true; });
    // The hooks exist only once the shelf has been made, and the calls below use them unchecked.
    ASSERT_TRUE(host);

    host->focusChanged(true);
    EXPECT_TRUE(model().triggers().facts().focusActive);
    host->focusChanged(false);
    EXPECT_FALSE(model().triggers().facts().focusActive);

    host->menuBarPageVisibilityChanged(true);
    ASSERT_TRUE(rig.advanceUntil([&] { return !bridge().shelf()->menuBarEntries().empty(); }));
    EXPECT_EQ(names(bridge().shelf()->menuBarEntries()), (QStringList{u"vault"_s, u"mail"_s, u"chat"_s}));
    host->menuBarPageVisibilityChanged(false);
    // The entries go at once, without the clock being advanced.
    EXPECT_TRUE(bridge().shelf()->menuBarEntries().empty());

    bool settingsAsked = false;
    QObject::connect(&model().windowRequests(), &WindowRequests::shelfSettingsRequested, [&] { settingsAsked = true; });
    host->showSettings();
    EXPECT_TRUE(settingsAsked);

    const QUuid mail = model().mirror().liveMirror().value(hidden).first().id;
    host->openHiddenItem(mail, Qt::LeftButton);
    // The hook only begins the opening, so the test looks for a pending one and doesn't wait for
    // its end.
    EXPECT_TRUE(model().itemOpener().hasPendingOpen());
}

TEST_F(ShelfBridgeHubTest, GivesTheShelfANewLookOfAWatchedItemAsAnUpdateThatShowsForSixSeconds)
{
    rig.start();
    edit([](ShelfPreferences& shelf) {
        shelf.enabled = true;
        shelf.extras.watchedItems.push_back({u"org.example.mail"_s, u"mail"_s});
    });
    ShelfModel& shelf = *bridge().shelf();
    shelf.setPresentationAvailable(true);
    // Six seconds cover at least one five-second tick, so the loop has checked once before the
    // picture changes.
    rig.bar.clock.advance(6s); // The first look is learnt.
    items[u"mail"_s]->setImage(StatusImage::fromImage(solid(Qt::red), false));

    ASSERT_TRUE(rig.advanceUntil([&] { return shelf.itemUpdates().current().has_value(); }, 6s));
    EXPECT_EQ(shelf.itemUpdates().current()->name, u"mail"_s);
    EXPECT_EQ(shelf.itemUpdates().current()->id, model().mirror().liveMirror().value(hidden).first().id);
    EXPECT_EQ(shelf.activities().current(), ShelfActivityKind::itemUpdate);
    // The update must last through 5.9 s and be gone within 1.1 s more, so it ends between 5.9 s
    // and 7 s after it was seen. The slack allows for the step in which the clock moves.
    EXPECT_FALSE(rig.advanceUntil([&] { return !shelf.activities().current(); }, 5900ms));
    EXPECT_TRUE(rig.advanceUntil([&] { return !shelf.activities().current(); }, 1100ms));
}

} // namespace
} // namespace Pellmora
