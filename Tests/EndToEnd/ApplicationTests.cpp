/*
 * Runs the real program with sample items, sends it real keyboard and pointer input, and checks
 * which samples the bar shows and what the configuration file holds. The fixture prepares five
 * samples and a hotkey, and a test changes preferences before it launches the program. Since the
 * program works on its own time, most checks wait for a state instead of reading it once.
 */
#include <PellmoraFoundation/Files.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>
#include <Support/Platform/RunningPellmora.h>

#include <QDir>

namespace Pellmora {
namespace {

using namespace Testing;
using enum ItemRegion;

/// Sample 4 is always hidden, 3 and 0 are hidden, and 2 and 1 are visible.
class Application : public testing::Test, protected RunningPellmora {
protected:
    Application()
    {
        // The numbers are out of sequence on purpose of the checks: an order that merely followed
        // them would match neither `collapsed` nor `expanded`.
        for (const auto& [number, region] :
             {std::pair{4, alwaysHidden}, {3, hidden}, {0, hidden}, {2, visible}, {1, visible}})
            addSample(number, region);
        preferences.hotkeys[HotkeyAction::toggleHidden] = {
            .keyCode = 40, .modifiers = ShortcutModifiers::control | ShortcutModifiers::option, .displayKey = u"K"_s};
    }

    void launchAndSettle()
    {
        launch();
        ASSERT_TRUE(comesToShow(collapsed));
    }

    // Refers into the configuration itself, and is bound before the constructor's body writes the
    // hotkey through it.
    AppPreferences& preferences = configuration.preferences;
    const Samples collapsed{2, 1};
    const Samples expanded{3, 0, 2, 1};
};

TEST_F(Application, AppliesTheSavedLayoutAtLaunch)
{
    launchUnarranged();
    ASSERT_TRUE(samplesArrive());
    EXPECT_TRUE(comesToShow(collapsed));
}

TEST_F(Application, TheHotkeyShowsHiddenItemsUntilTheyRehide)
{
    launchAndSettle();
    RealInput::key(u"ctrl+alt+k"_s);
    EXPECT_TRUE(comesToShow(expanded));
    RealInput::click(awayFromBar);
    EXPECT_TRUE(comesToShow(collapsed));
}

TEST_F(Application, HoverRevealsUntilThePointerLeaves)
{
    preferences.reveal.hover = true;
    launchAndSettle();
    RealInput::moveTo(emptyBar);
    EXPECT_TRUE(comesToShow(expanded));
    RealInput::moveTo(awayFromBar);
    EXPECT_TRUE(comesToShow(collapsed));
}

TEST_F(Application, ScrollingAndAClickOnEmptySpaceReveal)
{
    // This replaces the whole struct, so a field that is not named, such as `hover`, takes its
    // default.
    preferences.reveal = {.clickEmptySpace = true, .scroll = true};
    launchAndSettle();
    RealInput::click(emptyBar);
    EXPECT_TRUE(comesToShow(expanded));
    RealInput::click(awayFromBar);
    EXPECT_TRUE(comesToShow(collapsed));
    // The click before left the pointer away from the bar, and scrolling acts where the pointer
    // is.
    RealInput::moveTo(emptyBar);
    RealInput::scroll(-3);
    EXPECT_TRUE(comesToShow(expanded));
}

TEST_F(Application, ASuperDragIsWrittenBack)
{
    launchAndSettle();
    // An item that is still sliding aside is drawn over its neighbour's place, and a press there would take that one.
    constexpr int restingDistance = 32;
    ASSERT_TRUE(
        eventually([] { return (place(1).value_or(QPoint()) - place(2).value_or(QPoint())).x() >= restingDistance; }));
    // The drop is 12 pixels to the right of sample 1's place, so that sample 2 ends up behind it
    // and 2, 1 becomes 1, 2.
    RealInput::drag(place(2).value(), place(1).value() + QPoint(12, 0), u"super"_s);
    RealInput::moveTo(awayFromBar);
    EXPECT_TRUE(eventually([] { return storedIn(visible) == Samples{1, 2}; }));
    EXPECT_EQ(storedIn(hidden), (Samples{3, 0}));
}

TEST_F(Application, InLiveModeAProgramThatStartsLaterGoesToItsSavedSection)
{
    preferences.layoutMode = LayoutMode::live;
    // Only the entry is saved here. The program for sample 5 starts after the launch, and is given
    // no section then.
    saveEntry(5, hidden);
    launchUnarranged();
    ASSERT_TRUE(comesToShow(collapsed));
    addSample(5, std::nullopt);
    // The bar shows `collapsed` already, so without this wait the next check could pass before
    // sample 5 has arrived.
    ASSERT_TRUE(eventually([] { return place(5).has_value(); }));
    ASSERT_TRUE(comesToShow(collapsed));
    EXPECT_EQ(storedIn(hidden), (Samples{3, 0, 5}));
}

TEST_F(Application, OnDemandAProgramThatStartsJustAfterTheLaunchGoesToItsSavedSection)
{
    saveEntry(5, hidden);
    launchUnarranged();
    ASSERT_TRUE(comesToShow(collapsed));
    addSample(5, std::nullopt);
    ASSERT_TRUE(eventually([] { return place(5).has_value(); }));
    EXPECT_TRUE(comesToShow(collapsed));
}

TEST_F(Application, ASecondLaunchHandsOff)
{
    launchAndSettle();
    EXPECT_EQ(startPellmora()->waitForExit(), 0);
    EXPECT_TRUE(process().isRunning());
    EXPECT_EQ(shown(), collapsed);
}

TEST_F(Application, AnUnreadableConfigurationIsNeverOverwritten)
{
    const QByteArray damaged = R"({"schemaVersion": 1, "entries": [)";
    QDir().mkpath(QFileInfo(configurationPath()).path());
    Files::writeAtomically(configurationPath(), damaged);
    relaunch();
    // No layout can be read from the cut-off JSON, so all five samples show, even those that the
    // fixture hides.
    ASSERT_TRUE(eventually([] { return shown().size() == 5; }));

    const Samples before = shown();
    // The drag changes the order in the bar, which gives the program a reason to save. Only then
    // does an untouched file prove anything.
    RealInput::drag(place(before[3]).value(), place(before[4]).value() + QPoint(12, 0), u"super"_s);
    EXPECT_TRUE(eventually([&] { return shown() != before; }));
    quit();
    EXPECT_EQ(Files::read(configurationPath()), damaged);
}

TEST_F(Application, QuitsCleanlyInTheMiddleOfAnArrangement)
{
    // Eleven more samples, 5 to 15, make sixteen in all, so that the arrangement lasts long enough
    // to be interrupted.
    for (int number = 5; number < 16; ++number)
        addSample(number, hidden);
    launchUnarranged();
    ASSERT_TRUE(samplesArrive());
    std::size_t mostShown = 0;
    ASSERT_TRUE(eventually([&] {
        const Samples now = shown();
        mostShown = std::max(mostShown, now.size());
        // A count below the highest so far means that hiding has begun: after 15 and 16, a count
        // of 15 ends the wait. The second condition covers an arrangement that finished between
        // two looks.
        return now.size() < mostShown || now == collapsed;
    }));
    quit();
    EXPECT_EQ(stored(), configuration);
}

} // namespace
} // namespace Pellmora
