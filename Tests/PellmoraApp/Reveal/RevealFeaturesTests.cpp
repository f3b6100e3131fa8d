/*
 * Checks what goes on around a reveal: sections opened by a Command drag, shown items stepping
 * aside, application menus being covered, and late programs being sorted. The fixture starts a
 * model on a fake desktop where three 300 point items share the bar with an editor's menus. Time
 * passes only when a test advances the clock, so deadlines can be met or missed on purpose.
 * Preferences needed at launch go into the configuration before start; later changes go through
 * the model.
 */
#include <PellmoraApp/Configuration/AdvancedSwitches.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Reveal/CommandDrag.h>
#include <PellmoraApp/Reveal/MenuCover.h>
#include <PellmoraApp/Reveal/ShownItemsSwapper.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraPlatform/Sections/NativeSectionDriver.h>
#include <Support/App/AppRig.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using enum SectionVisibility;

/// A running model with "mail" hidden and "chat" and "music" shown, each 300 points wide, under an editor's menus.
struct RevealFeatureTest : testing::Test {
    // Process ID of the fake editor, used to tell whether it still owns the menu bar.
    static constexpr std::int32_t editor = 77;

    // Stores the configuration as it stands, so changes made to it afterwards do not reach the
    // model. At 900 points the three items alone are as wide as the screen, while 1440 leaves
    // room.
    void start(double screenWidth = 1440)
    {
        desktop.screens.setScreens({FakeScreens::screen(1, {0, 0, screenWidth, 900})});
        desktop.applications.launch(editor, u"org.example.editor"_s, u"Editor"_s);
        desktop.applications.setFrontmost(editor);
        mail = &add(u"mail"_s, ItemRegion::hidden);
        add(u"chat"_s, ItemRegion::visible);
        add(u"music"_s, ItemRegion::visible);
        configuration.preferences.onboardingCompleted = true;
        rig.store(configuration);
        rig.start();
        ASSERT_EQ(order(), u"| mail | chat music"_s);
        ASSERT_EQ(visibility(), collapsed);
    }

    // Adds the item to the saved entries and to the bar alike, so the order of the calls is the
    // order in both.
    StatusItem& add(const QString& name, ItemRegion region)
    {
        configuration.entries.push_back(AppRig::entry(u"org.example."_s + name, name, region));
        return rig.bar.add(u"org.example."_s + name, name, 300);
    }

    // Runs a command that must be accepted and gives it ten seconds to finish. Tests that need an
    // operation still under way call the commands directly.
    void run(SectionCommand command)
    {
        ASSERT_EQ(rig.model().sectionCommands().performSection(command), std::nullopt);
        pass(10s);
    }

    void pass(Duration duration) { rig.bar.clock.advance(duration); }
    void drag(bool began) const { rig.model().commandDrag().commandDrag(began); }
    std::optional<SectionVisibility> visibility() const { return rig.model().sections().visibility(); }
    bool editorOwnsMenuBar() const { return desktop.applications.menuBarOwner()->processID == editor; }

    // Turns the two boundary items into bars. The string begins with one because the always hidden
    // section is empty at the start.
    QString order() const
    {
        return rig.bar.order()
            .join(u' ')
            .replace(u"PellmoraSection.alwaysHidden"_s, u"|"_s)
            .replace(u"PellmoraSection.hidden"_s, u"|"_s);
    }

    AppRig rig;
    // Refers into the rig, which therefore has to be declared before it.
    FakeFacilities& desktop = rig.bar.desktop;
    Configuration configuration;
    // A view of the configuration to be stored, for use before start; it does not follow the
    // running model.
    AdvancedPreferences& advanced = configuration.preferences.advanced;
    // Null until start has added the item.
    StatusItem* mail = nullptr;
};

TEST_F(RevealFeatureTest, DragsShowEverySectionUntilTheLastHasEndedAndAreSaved)
{
    start();
    drag(true);
    pass(1s);
    EXPECT_EQ(visibility(), allShown);
    EXPECT_TRUE(rig.model().sectionDriver().showsDivider());

    drag(false);
    // Short enough that the sections have not closed yet. The second drag cancels the closing left
    // over from the first, so they are still open five seconds later.
    pass(400ms);
    drag(true);
    pass(5s);
    EXPECT_EQ(visibility(), allShown);

    rig.bar.moveLeftOf(*mail, *rig.bar.menuBar().items().back().item);
    drag(false);
    pass(10s);
    EXPECT_EQ(visibility(), collapsed);
    EXPECT_FALSE(rig.model().sectionDriver().showsDivider());
    // The first entry of the configuration has become the last and changed its region, so the drop
    // was saved and not only shown.
    EXPECT_EQ(rig.stored()->entries.back().identity.bundleIdentifier, u"org.example.mail"_s);
    EXPECT_EQ(rig.stored()->entries.back().region, ItemRegion::visible);
}

TEST_F(RevealFeatureTest, ADragWaitsForTheKeyToComeUpAndSaysSoWhenItNeverDoes)
{
    start();
    // With the key held for ten seconds, its release still closes the sections. After a minute the
    // wait has been given up: an error is reported and the sections stay open. The short case
    // comes first because the long one leaves both behind.
    for (const Duration held : {Duration(10s), Duration(1min)}) {
        desktop.input.heldModifiers = KeyModifier::command;
        drag(true);
        drag(false);
        pass(held);
        EXPECT_EQ(visibility(), allShown);
        desktop.input.heldModifiers = {};
        pass(5s);
        EXPECT_EQ(visibility(), held == 10s ? collapsed : allShown);
        EXPECT_EQ(rig.model().errorMessage().has_value(), held != 10s);
        EXPECT_FALSE(rig.model().commandDrag().commandDragging());
    }
}

TEST_F(RevealFeatureTest, SwitchingDragsOffEndsTheOneUnderWayAndIgnoresTheNext)
{
    start();
    drag(true);
    pass(1s);
    // Ends the drag in progress without its end being signalled, and the drag that begins
    // afterwards opens nothing.
    ASSERT_TRUE(rig.model().setPreference(u"advanced.showsAllSectionsWhenCommandDragging", false));
    pass(5s);
    drag(true);
    pass(1s);
    EXPECT_EQ(visibility(), collapsed);
}

TEST_F(RevealFeatureTest, NothingGivesWayWhileThereIsRoom)
{
    advanced.hideShownItems = HideShownItemsMode::whenNoRoom;
    start();
    run(SectionCommand::showHidden);
    EXPECT_EQ(order(), u"| mail | chat music"_s);
    EXPECT_TRUE(editorOwnsMenuBar());
}

TEST_F(RevealFeatureTest, ShownItemsStepAsideForTheTimeOfARevealAndAreNotSavedThere)
{
    advanced.hideShownItems = HideShownItemsMode::whenNoRoom;
    start(900);
    const auto saved = rig.stored();
    run(SectionCommand::showHidden);
    // Both shown items now stand left of the boundaries, which leaves mail the room it needs.
    // Collapsing reverses the swap.
    EXPECT_EQ(order(), u"chat music | mail |"_s);
    EXPECT_TRUE(editorOwnsMenuBar()) << "the swap made room enough";

    run(SectionCommand::collapse);
    EXPECT_EQ(order(), u"| mail | chat music"_s);
    EXPECT_EQ(visibility(), collapsed);
    // The swap is temporary and must not be taken for a change made by the user.
    EXPECT_EQ(rig.stored(), saved);
}

TEST_F(RevealFeatureTest, MenusAreCoveredWhileItemsRunIntoThem)
{
    start(900);
    run(SectionCommand::showHidden);
    // Nothing steps aside in this test, so mail runs into the menus and the editor loses the menu
    // bar until the collapse.
    EXPECT_FALSE(editorOwnsMenuBar());
    run(SectionCommand::collapse);
    EXPECT_TRUE(editorOwnsMenuBar());

    run(SectionCommand::showHidden);
    ASSERT_TRUE(rig.model().setPreference(u"advanced.hidesApplicationMenus", false));
    // Switching the option off during a reveal gives the menus back at once, without any time
    // passing.
    EXPECT_TRUE(editorOwnsMenuBar());
}

TEST_F(RevealFeatureTest, TheUsersCoverOutlastsAReveal)
{
    start(900);
    // A cover the user asked for is kept apart from the one a reveal needs, so collapsing does not
    // lift it and a second toggle does.
    rig.model().menuCover().toggleApplicationMenus();
    run(SectionCommand::showHidden);
    run(SectionCommand::collapse);
    EXPECT_FALSE(editorOwnsMenuBar());
    rig.model().menuCover().toggleApplicationMenus();
    EXPECT_TRUE(editorOwnsMenuBar());

    desktop.applications.refusesPolicyChanges = true;
    rig.model().menuCover().toggleApplicationMenus();
    EXPECT_TRUE(rig.model().errorMessage());
}

TEST_F(RevealFeatureTest, TurningTheNoticeOffWaitsUntilItCanBeSaved)
{
    start();
    // No time passes after this call, so the command is still running and the preference cannot be
    // stored yet.
    rig.model().sectionCommands().performSection(SectionCommand::showHidden);
    rig.model().advanced().disableArrangingNotice();
    EXPECT_FALSE(rig.stored()->preferences.advanced.hidesNotifications);
    pass(1s);
    // The request was kept, and the retry stores it once the operation is over.
    rig.model().advanced().retryNoticeDisable();
    EXPECT_TRUE(rig.stored()->preferences.advanced.hidesNotifications);
    EXPECT_FALSE(rig.model().advanced().noticeDisablePending());
}

TEST_F(RevealFeatureTest, InLiveModeAProgramThatStartsLaterGoesToItsSection)
{
    configuration.preferences.layoutMode = LayoutMode::live;
    // The entry is saved before its program exists, so the bar starts without it. When the item
    // appears it goes to the section recorded here, left of both boundaries.
    configuration.entries.push_back(AppRig::entry(u"org.example.late"_s, u"late"_s, ItemRegion::alwaysHidden));
    start();
    rig.bar.add(u"org.example.late"_s, u"late"_s);
    rig.model().discovery().invalidate({}); // As the launch of any application does.
    pass(30s);
    EXPECT_EQ(order(), u"late | mail | chat music"_s);
}

} // namespace
} // namespace Pellmora::Testing
