#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/ScreenPixels.h>
#include <Support/Platform/RunningPellmora.h>

#include <QDir>

namespace Pellmora {
namespace {

using namespace Testing;
using enum ItemRegion;

/// Sample 4 is always hidden and 3 is hidden. Our own items are found by their distance from the visible samples.
class OwnItems : public testing::Test, protected RunningPellmora {
protected:
    static constexpr int itemWidth = 34;
    static constexpr int spacerWidth = 100;

    OwnItems()
    {
        addSample(4, alwaysHidden);
        addSample(3, hidden);
        addSample(2, visible);
        addSample(1, visible);
    }

    void addOwn(PaletteItem item)
    {
        configuration.entries.push_back(
            PaletteItem::entry(std::move(item), ProductIdentifiers::application, visible, QUuid::createUuid()));
    }

    /// Waits until the samples are shown and have slid to where each leaves just that gap before the next.
    static bool comeToStand(const Samples& samples, const std::vector<int>& gaps)
    {
        constexpr int tolerance = 3;
        const auto x = [&](std::size_t index) { return place(samples[index]).value_or(QPoint()).x(); };
        return eventually(
            [&] {
                bool stands = shown() == samples;
                for (std::size_t index = 0; stands && index < gaps.size(); ++index)
                    stands = std::abs(x(index + 1) - x(index) - itemWidth - gaps[index]) <= tolerance;
                return stands;
            },
            60s);
    }

    /// The middle of the item that follows a sample.
    static QPoint rightOf(int sample) { return place(sample).value() + QPoint(itemWidth, 0); }

    /// The stored visible section, with a dot for each other program's item.
    static QString storedKinds()
    {
        QString kinds;
        for (const LayoutEntry& entry : stored().entries) {
            if (entry.region == visible)
                kinds += !entry.palette ? u'.' : entry.palette->group() ? u'g' : u's';
        }
        return kinds;
    }

    /// Gives the menu's entry that is so many from the bottom a Return.
    static void chooseInMenu(QPoint icon, int fromBottom)
    {
        const QPoint inMenu = icon + QPoint(0, 30);
        const QColor desktop = ScreenPixels::colorAt(inMenu);
        RealInput::click(icon, RealInput::Button::right);
        ASSERT_TRUE(eventually([&] { return ScreenPixels::colorAt(inMenu) != desktop; }));
        for (int step = 0; step < fromBottom; ++step)
            RealInput::key(u"Up"_s);
        RealInput::key(u"Return"_s);
    }

    /// A click comes to nothing while the program is still busy, and then the user clicks again.
    static bool clickUntil(QPoint point, const std::function<bool()>& condition)
    {
        return eventually(
            [&] { return RealInput::key(u"Escape"_s), RealInput::click(point), eventually(condition, 5s); }, 60s);
    }
};

TEST_F(OwnItems, AClickOnOurIconTogglesAndARightClickOpensItsMenu)
{
    launch();
    ASSERT_TRUE(comeToStand({2, 1}, {0}));
    const QPoint icon = rightOf(1);
    EXPECT_TRUE(clickUntil(icon, [] { return shown() == Samples{3, 2, 1}; }));
    EXPECT_TRUE(clickUntil(icon, [] { return shown() == Samples{2, 1}; }));

    constexpr int quit = 1;
    constexpr int showAll = 4;
    chooseInMenu(icon, showAll);
    EXPECT_TRUE(comesToShow({4, 3, 2, 1}));
    chooseInMenu(icon, quit);
    EXPECT_EQ(process().waitForExit(), 0);
}

TEST_F(OwnItems, SpacersAndGroupsAppearMoveAndSurviveARestart)
{
    addOwn({PaletteSpacer{.width = spacerWidth}});
    addSample(0, visible);
    addOwn({PaletteGroup{}});
    addSample(5, visible);
    launch();
    const Samples samples{2, 1, 0, 5};
    ASSERT_TRUE(comeToStand(samples, {0, spacerWidth, itemWidth}));

    const auto dragFollowerBefore = [](int sample) {
        RealInput::drag(place(sample).value() + QPoint(itemWidth / 2 + 4, 0),
                        place(sample).value() - QPoint(itemWidth / 2 - 2, 0), u"super"_s);
        RealInput::moveTo(awayFromBar);
    };
    dragFollowerBefore(1);
    ASSERT_TRUE(comeToStand(samples, {spacerWidth, 0, itemWidth}));
    EXPECT_TRUE(eventually([] { return storedKinds().startsWith(u".s..g."); })) << storedKinds().toStdString();
    dragFollowerBefore(0);
    ASSERT_TRUE(comeToStand(samples, {spacerWidth, itemWidth, 0}));
    EXPECT_TRUE(eventually([] { return storedKinds().startsWith(u".s.g.."); })) << storedKinds().toStdString();

    // Only the saved layout is left to tell where they belong.
    quit();
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
    relaunch();
    EXPECT_TRUE(comeToStand(samples, {spacerWidth, itemWidth, 0}));
}

TEST_F(OwnItems, AGroupShowsItsMembersUnderItself)
{
    static constexpr QRect underGroup{0, 28, 1440, 80}; // Deeper than the secondary bar.
    addOwn({PaletteGroup{.members = {{SampleApplication::numbered(4).identifier, u"status"_s}}}});
    addSample(0, visible);
    launch();
    ASSERT_TRUE(comeToStand({2, 1, 0}, {0, itemWidth}));
    const QPoint group = rightOf(1);
    ASSERT_TRUE(clickUntil(group, [] { return place(4, underGroup).has_value(); }));
    EXPECT_NEAR(place(4, underGroup)->x(), group.x(), itemWidth / 2.0);
    EXPECT_FALSE(place(3, underGroup));
    EXPECT_TRUE(clickUntil(group, [] { return !place(4, underGroup); }));
}

} // namespace
} // namespace Pellmora
