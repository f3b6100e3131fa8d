/*
 * Calls the status item's actions directly and checks which sections, secondary bar or search
 * result from them. A layout string such as a|b|c puts a into the always hidden section, b into
 * the hidden one and c into the shown one. Preferences have to be set before the start; screens,
 * modifiers and the clock can change afterwards through the rig. Fake panels record what would
 * have been shown, and sections are read after pending operations have finished.
 */
#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Reveal/MenuBarSurfaces.h>
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarRules.h>
#include <Support/App/FakePanels.h>
#include <Support/App/LayoutScene.h>

namespace Pellmora::Testing {
namespace {

using enum SectionVisibility;

struct StatusItemActionsTest : LayoutScene {
    /// Starts, with the test in the place of the secondary bar's and the search's panels.
    StatusItemActions& startActions(QStringView layout) { return panels.actionsOver(start(layout)); }

    // Finishes the pending operations first, because an action merely requests a change of the
    // sections.
    std::optional<SectionVisibility> visibility()
    {
        rig.finishOperations();
        return model().sections().visibility();
    }

    // Ownership is asked by process, so the letter is mapped to its item's process first. The
    // letter has to be part of the layout, since the item is dereferenced unchecked.
    bool ownsRevealedItem(QChar letter) const
    {
        return model().statusActions().ownsRevealedItem(model().mirror().displayItem(runtimeID(letter))->processID);
    }

    // Lays the screens side by side from x = 0, each 900 high. Two screens of width 1440 start at
    // 0 and 1440, with the identifiers 1 and 2.
    void setScreens(double width, double notchWidth = 0, int count = 1)
    {
        QList<Screen> screens;
        for (int index = 0; index < count; ++index)
            screens.append(FakeScreens::screen(uint(index + 1), {index * width, 0, width, 900}, notchWidth));
        rig.bar.desktop.screens.setScreens(screens);
    }

    FakePanels panels;
};

TEST_F(StatusItemActionsTest, AClickTogglesTheHiddenSectionAndAShiftClickEverything)
{
    StatusItemActions& actions = startActions(u"a|b|c");
    EXPECT_EQ(actions.clickIcon().kind, IconClickResult::Kind::sectionRequested);
    EXPECT_EQ(visibility(), expanded);
    EXPECT_EQ(model().reveal().session().value().source, RevealSource::menuBarIcon);
    EXPECT_TRUE(ownsRevealedItem(u'b'));
    EXPECT_FALSE(ownsRevealedItem(u'a') || ownsRevealedItem(u'c'));

    // From the expanded state a shift click collapses first. It takes a second one to show
    // everything, which then includes a.
    actions.shiftClickIcon();
    EXPECT_EQ(visibility(), collapsed);
    actions.shiftClickIcon();
    EXPECT_EQ(visibility(), allShown);
    EXPECT_TRUE(ownsRevealedItem(u'a'));
}

TEST_F(StatusItemActionsTest, AClickWithoutASavedLayoutSaysWhatIsMissing)
{
    EXPECT_EQ(startActions(u"||").clickIcon(),
              (IconClickResult{IconClickResult::Kind::message, u"请先读取实际项目并加入布局。"_s}));
}

TEST_F(StatusItemActionsTest, AWideScreenKeepsTheHiddenSectionShown)
{
    // The limit itself doesn't count as wide: 1250 lets a click collapse the section, and 1251
    // keeps it shown.
    preferences.screens = {.keepHiddenShownOnWideScreens = true, .wideScreenWidth = 1250};
    StatusItemActions& actions = startActions(u"a|b|c");
    EXPECT_EQ(visibility(), expanded);
    // On a wide screen a click and a hotkey are both refused with the same text, and the section
    // stays expanded.
    EXPECT_EQ(actions.clickIcon().text, SectionCommands::wideScreenRefusal());
    EXPECT_EQ(actions.toggleRevealBar(RevealSource::hotkey), SectionCommands::wideScreenRefusal());

    setScreens(1250);
    actions.clickIcon();
    EXPECT_EQ(visibility(), collapsed);
    setScreens(1251);
    model().surfaces().showHiddenIfWideScreen();
    EXPECT_EQ(visibility(), expanded);
}

TEST_F(StatusItemActionsTest, TheBarIsUsedWhereTheUserWantsItAndWhereverTheSectionsOverflow)
{
    preferences.bar = {.useBar = true, .notchOnly = true};
    // Four items of length 200 ask for 800, which fits into a screen of 4000 but not into one of
    // 700.
    itemLength = 200;
    StatusItemActions& actions = startActions(u"|ab|cd");
    setScreens(4000);
    read();
    EXPECT_FALSE(actions.revealUsesBar());
    setScreens(4000, 200);
    EXPECT_TRUE(actions.revealUsesBar());
    // The point lies left of the screen that starts at x = 0, so that screen's notch doesn't count
    // for it.
    EXPECT_FALSE(actions.revealUsesBar(QPointF(-50, 5)));

    setScreens(700);
    read();
    // This screen has no notch, so it is the overflow that calls for the bar in spite of
    // notchOnly.
    EXPECT_TRUE(actions.revealUsesBar());
    EXPECT_NE(model().arrangement().arrangementOverflow(), std::nullopt);
    // Without an observed position of the own status item no overflow is reported, although the
    // screen is still too narrow.
    model().mirror().setOwnStatusItem([] { return OwnStatusItemStates::Unobserved{}; });
    EXPECT_EQ(model().arrangement().arrangementOverflow(), std::nullopt);
}

TEST_F(StatusItemActionsTest, AGestureDoesNotCloseTheBarThatItJustOpenedButAClickDoes)
{
    preferences.bar.useBar = true;
    StatusItemActions& actions = startActions(u"a|b|c");
    // Option stays held to the end of the test. It makes the scroll gesture show both hidden
    // sections, while the later clicks on the icon still show just the hidden one.
    rig.bar.desktop.input.heldModifiers = KeyModifier::option;
    actions.toggleRevealBar(RevealSource::scroll);
    // No time has passed since the bar opened, so this second gesture is ignored. After exactly
    // reopenGuard the same gesture closes the bar.
    actions.toggleRevealBar(RevealSource::scroll);
    EXPECT_EQ(panels.shown.value().content, SecondaryBarContent::allHidden);
    rig.bar.clock.advance(SecondaryBarRules::reopenGuard);
    actions.toggleRevealBar(RevealSource::scroll);
    EXPECT_FALSE(panels.shown);

    actions.clickIcon();
    EXPECT_EQ(panels.shown.value().content, SecondaryBarContent::hidden);
    // A bar that is open with other content is switched over instead of closed.
    actions.toggleSecondaryBar();
    EXPECT_EQ(panels.shown.value().content, SecondaryBarContent::alwaysHidden);
    // The clock hasn't moved since the bar opened, which shows that the guard doesn't hold back a
    // click.
    actions.clickIcon();
    EXPECT_FALSE(panels.shown);
    // The bar stood in for the menu bar throughout, so the sections there never expanded.
    EXPECT_EQ(visibility(), collapsed);
}

TEST_F(StatusItemActionsTest, SearchListsTheClockWithoutOfferingItAndRestsInThePreview)
{
    StatusItemActions& actions = startActions(u"|a|b");
    actions.toggleSearch();
    model().preview().setPreview(true);
    actions.toggleSearch();
    // The three are a, b and the clock, of which the clock can't be selected. The second toggle
    // happens in the preview and must leave this list as it is.
    EXPECT_EQ(panels.offered.size(), 3);
    EXPECT_EQ(std::ranges::count(panels.offered, true, &MenuBarSearchCandidate::isSelectable), 2);
}

TEST_F(StatusItemActionsTest, InactiveBarsAreClearedOnlyWithASecondScreenAndOutsideThePreview)
{
    preferences.screens.hideOnInactiveMenuBars = true;
    MenuBarSurfaces& surfaces = start(u"||a").surfaces();
    // Enabling runs asynchronously, so the state is read after it has settled.
    const auto isHiding = [&] { return settle(), rig.inactiveHiding.isActive(); };
    surfaces.applyInactiveHiding();
    EXPECT_FALSE(isHiding());
    EXPECT_NE(surfaces.inactiveHidingNote(), std::nullopt);

    setScreens(1440, 0, 2);
    surfaces.applyInactiveHiding();
    EXPECT_TRUE(isHiding());
    EXPECT_EQ(surfaces.inactiveHidingNote(), std::nullopt);

    // Entering and leaving the preview switches the hiding by itself, without another call to
    // applyInactiveHiding.
    model().preview().setPreview(true);
    EXPECT_FALSE(isHiding());
    model().preview().setPreview(false);
    EXPECT_TRUE(isHiding());

    // The release must also stop an enabling that hasn't begun yet.
    rig.inactiveHiding.disable();
    // Nothing settles between these two calls, so the enabling is still pending when the release
    // arrives. The settling inside isHiding would then let a forgotten one through.
    surfaces.applyInactiveHiding();
    surfaces.releaseMenuBarSurfaces();
    EXPECT_FALSE(isHiding());
}

} // namespace
} // namespace Pellmora::Testing
