/*
 * Checks how long the arranging notice stays, how it fades and where it sits, using a manual clock
 * and made-up screens. show() counts how often the notice is disabled and lets the view settle.
 * The notice is the last member of the fixture, so it is destroyed before the clock, screens and
 * engine it refers to.
 */
#include <PellmoraApp/Arrangement/ArrangingNotice.h>
#include <PellmoraViews/ViewPanel.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Views/Gallery.h>
#include <Support/Views/ViewStage.h>

#include <QWindow>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

struct ArrangingNoticeTest : testing::Test {
    void show()
    {
        notice.show([this] { ++disabled; });
        settle();
    }

    ManualClock clock;
    FakeScreens screens;
    ViewStage stage;
    ArrangingNotice notice{clock, screens, stage.engine};
    int disabled = 0;
};

TEST_F(ArrangingNoticeTest, StaysForTheArrangementForFourSecondsAndUnderThePointer)
{
    // Finishing without a notice must not start the view engine for nothing.
    notice.finish();
    EXPECT_FALSE(stage.engine.isStarted());

    show();
    clock.advance(1min);
    // The minute before this second call does not count towards the minimum stay.
    show();
    notice.finish();
    clock.advance(ArrangingNotice::minimumStay - 1ms);
    EXPECT_TRUE(notice.isShown());

    notice.setHovering(true);
    clock.advance(1min);
    EXPECT_TRUE(notice.isShown());
    notice.setHovering(false);
    // No time passes, but what has fallen due under the pointer is now carried out.
    clock.advance(0s);
    EXPECT_EQ(notice.panel(), nullptr);
}

TEST_F(ArrangingNoticeTest, ANewArrangementCatchesTheFadingPanel)
{
    stage.theme.setHasCompositor(true);
    stage.theme.setReducesMotion(false);
    show();
    notice.finish();
    // Half of the fade is over, so the opacity is about 0.5.
    clock.advance(ArrangingNotice::minimumStay + ArrangingNotice::fadeDuration / 2);
    const ViewPanel* fading = notice.panel();
    ASSERT_NE(fading, nullptr);
    EXPECT_NEAR(fading->window().opacity(), 0.5, 0.1);

    show();
    clock.advance(1min);
    // It has to be the same panel, made opaque again. The minute shows that the old fade no longer
    // closes it.
    ASSERT_EQ(notice.panel(), fading);
    EXPECT_EQ(fading->window().opacity(), 1);
}

TEST_F(ArrangingNoticeTest, OffersToStayAwayUnderThePointer)
{
    screens.setScreens({FakeScreens::screen(1, {0, 0, 800, 600})});
    show();
    const ViewDriver view(*notice.panel());
    // The panel is 345 wide and keeps 20 from the right edge, so on a screen 800 wide it starts at
    // 435.
    EXPECT_EQ(notice.panel()->frame().topLeft(), QPoint(800 - 20 - 345, 44));
    EXPECT_FALSE(view.has(u"arrangingNotice.disable"_s));
    Gallery::capture(view, u"arranging-notice"_s);

    view.moveTo(view.pointIn(u"arrangingNotice"_s));
    Gallery::capture(view, u"arranging-notice-hovered"_s);
    notice.disable();
    settle();
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(notice.panel(), nullptr);
}

} // namespace
} // namespace Pellmora::Testing
