/*
 * Checks the shelf's named motions in three forms: the curve itself, an animation built from it,
 * and the lookup by string that QML uses. A motion has a delay, a duration and an easing, and the
 * spring ones also carry the equation their easing must follow, so the two can be held against
 * each other. Asking for less motion swaps all of that for one short curve.
 */
#include <PellmoraFoundation/Literals.h>
#include <PellmoraShelf/Panel/ShelfMotion.h>

#include <QAbstractAnimation>
#include <QWindow>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using namespace std::chrono_literals;
using enum ShelfMotionName;

struct Named {
    ShelfMotionName name;
    double response;
    double damping;
    std::chrono::milliseconds delay;
};

// Response in seconds, damping as a ratio, then the delay. The springs are compared for equality,
// so these have to change together with the values in ShelfMotion.
constexpr std::array springs{
    Named{morph, 0.42, 0.88, 0ms},      Named{press, 0.2, 0.7, 0ms},   Named{bulge, 0.26, 0.8, 0ms},
    Named{hoverGrow, 0.56, 0.9, 0ms},   Named{settle, 0.34, 1.0, 0ms}, Named{companionIn, 0.52, 0.68, 140ms},
    Named{companionOut, 0.2, 1.0, 0ms},
};

TEST(ShelfMotion, EachSpringIsAtItsTargetWhenItSettlesAndItsCurveFollowsItsEquationThere)
{
    for (const Named& named : springs) {
        SCOPED_TRACE(named.response);
        const ShelfMotionCurve motion = ShelfMotion::curve(named.name, false);
        // Fatal, because the steps below dereference the spring, which a motion without one leaves
        // empty.
        ASSERT_EQ(motion.spring, (ShelfSpring{named.response, named.damping}));
        EXPECT_EQ(motion.delay, named.delay);
        const double settled = std::chrono::duration<double>(motion.duration).count();
        // For morph, with a response of 0.42, the duration must exceed 0.21 s.
        EXPECT_GT(settled, named.response / 2);
        // Once settled it stays settled.
        for (const double after : {1.0, 1.1, 1.5, 3.0})
            EXPECT_NEAR(motion.spring->valueAt(settled * after), 1, ShelfSpring::restingDistance);
        EXPECT_GT(std::abs(motion.spring->valueAt(settled * 0.9) - 1), ShelfSpring::restingDistance / 10)
            << "it is not much longer than it needs to be";

        double highest = 0;
        for (int step = 0; step <= 200; ++step) {
            // The easing runs from 0 to 1 while the spring counts in seconds, so progress 0.5 is
            // held against the spring at half the settling time.
            const double progress = step / 200.0;
            const double eased = motion.easing.valueForProgress(progress);
            EXPECT_NEAR(eased, motion.spring->valueAt(progress * settled), 0.02) << progress;
            highest = std::max(highest, eased);
        }
        if (named.damping >= 1)
            EXPECT_LE(highest, 1.0005) << "a spring damped at 1 never overshoots";
        else
            EXPECT_GT(highest, 1.0) << "a spring damped below 1 swings past its target";
    }
}

TEST(ShelfMotion, LessMotionReplacesEveryMotionWithAShortEaseOut)
{
    for (const auto name :
         {morph, reduced, press, bulge, hoverGrow, settle, companionIn, companionOut, trayContentIn, trayContentOut}) {
        const ShelfMotionCurve motion = ShelfMotion::curve(name, true);
        EXPECT_EQ(motion.duration, 120ms);
        EXPECT_EQ(motion.delay, 0ms);
        EXPECT_FALSE(motion.spring);
        EXPECT_NEAR(motion.easing.valueForProgress(0.5),
                    ShelfMotion::curve(reduced, false).easing.valueForProgress(0.5), 1e-9);
        EXPECT_GT(motion.easing.valueForProgress(0.5), 0.5) << "it eases out";
    }
    // A tray's content fades in once the island has begun to grow, and goes almost at once.
    const ShelfMotionCurve in = ShelfMotion::curve(trayContentIn, false);
    const ShelfMotionCurve out = ShelfMotion::curve(trayContentOut, false);
    EXPECT_EQ(std::pair(in.delay, in.duration), std::pair(100ms, 260ms));
    EXPECT_EQ(std::pair(out.delay, out.duration), std::pair(0ms, 100ms));
    EXPECT_LT(out.easing.valueForProgress(0.5), 0.5) << "it eases in";
}

TEST(ShelfMotion, AnAnimationWaitsOutItsDelayThenRunsTheSpringToTheEnd)
{
    QWindow target;
    target.setOpacity(0.2);
    QAbstractAnimation& animation = ShelfMotion::animate(target, "opacity", 1.0, companionIn, false);
    const auto settle = ShelfMotion::curve(companionIn, false).duration;
    EXPECT_EQ(animation.totalDuration(), (140ms + settle).count());

    animation.start();
    // Paused right after the start, so real time moves nothing and the test sets the position
    // itself. 139 ms is still inside the delay, where the opacity must keep its old 0.2.
    animation.pause();
    animation.setCurrentTime(139);
    EXPECT_DOUBLE_EQ(target.opacity(), 0.2);
    animation.setCurrentTime(int((140ms + settle / 4).count()));
    // From 0.2 to 1.0 the way is 0.8 long, so passing 0.9 means the spring has covered more than
    // 0.875 of it.
    EXPECT_GT(target.opacity(), 0.9) << "a quarter of the way it is nearly there";
    animation.setCurrentTime(animation.totalDuration());
    EXPECT_DOUBLE_EQ(target.opacity(), 1.0);

    // The 140 ms delay is dropped too, or the total would be 260. The local name hides the motion
    // called reduced.
    QAbstractAnimation& reduced = ShelfMotion::animate(target, "opacity", 0.5, companionIn, true);
    EXPECT_EQ(reduced.totalDuration(), 120);
}

TEST(ShelfMotion, QmlReadsTheMotionsByName)
{
    EXPECT_EQ(ShelfMotionTable::duration(u"settle"_s, false), ShelfMotion::curve(settle, false).duration.count());
    EXPECT_EQ(ShelfMotionTable::delay(u"companionIn"_s, false), 140);
    EXPECT_EQ(ShelfMotionTable::duration(u"settle"_s, true), 120);
    EXPECT_EQ(ShelfMotionTable::duration(u"noSuchMotion"_s, false), 120) << "an unknown name runs as the short one";
}

} // namespace
} // namespace Pellmora::Testing
