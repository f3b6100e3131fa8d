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

    void launchAndSettle(const Samples& expected)
    {
        launch();
        ASSERT_TRUE(comesToShow(expected));
    }

    /// From the middle of one sample to that of another.
    static int distance(int from, int to)
    {
        return place(to).value_or(QPoint()).x() - place(from).value_or(QPoint()).x();
    }

    /// The middle of the item that follows a sample.
    static QPoint rightOf(int sample) { return place(sample).value() + QPoint(distance(2, 1), 0); }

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

    /// A click is dropped while the last command still runs, so an impatient user clicks again.
    static bool clickUntil(QPoint point, const std::function<bool()>& condition)
    {
        return eventually(
            [&] { return RealInput::key(u"Escape"_s), RealInput::click(point), eventually(condition, 5s); }, 60s);
    }
};

TEST_F(OwnItems, AClickOnOurIconTogglesAndARightClickOpensItsMenu)
{
    launchAndSettle({2, 1});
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
    launchAndSettle({2, 1, 0, 5});
    const int item = distance(2, 1);
    const int group = distance(0, 5) - item;
    EXPECT_NEAR(distance(1, 0), item + spacerWidth, 1);
    ASSERT_GT(group, item / 2);

    const auto dragLeftOf = [&](QPoint own, int sample, const QString& order) {
        RealInput::drag(own, place(sample).value() - QPoint(item / 2 - 2, 0), u"super"_s);
        RealInput::moveTo(awayFromBar);
        EXPECT_TRUE(eventually([&] {
            QString kinds;
            for (const LayoutEntry& entry : stored().entries) {
                if (entry.region == visible)
                    kinds += !entry.palette ? u'.' : entry.palette->group() ? u'g' : u's';
            }
            return kinds.startsWith(order);
        })) << order.toStdString();
    };
    dragLeftOf(place(1).value() + QPoint(item / 2 + 4, 0), 1, u".s..g."_s);
    dragLeftOf(place(0).value() + QPoint(item / 2 + 4, 0), 0, u".s.g.."_s);

    // Only the saved layout is left to tell where they belong.
    quit();
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
    relaunch();
    EXPECT_TRUE(eventually(
        [&] {
            return shown() == Samples{2, 1, 0, 5} && std::abs(distance(2, 1) - item - spacerWidth) <= 1
                   && std::abs(distance(1, 0) - item - group) <= 1;
        },
        60s));
}

} // namespace
} // namespace Pellmora
