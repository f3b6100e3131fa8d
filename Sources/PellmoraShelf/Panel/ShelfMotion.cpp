/*
 * Turns a motion's name into a delay, a duration and an easing curve, and builds property
 * animations from them. For a spring, the settle time becomes the duration and the spring's
 * equation, sampled over that same time, becomes the easing. QML comes in with a string that is
 * first mapped to an enumerator, C++ with the enumerator itself; both end in the same switch, so
 * they run alike. Nothing is cached: each call works the curve out afresh.
 */
#include <PellmoraShelf/Panel/ShelfMotion.h>

#include <QLoggingCategory>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QtQml/qqml.h>

#include <cmath>
#include <numbers>

namespace Pellmora {
namespace {

using namespace std::chrono_literals;
using enum ShelfMotionName;

Q_LOGGING_CATEGORY(motionLog, "pellmora.shelf.motion")

/// The timing functions of the usual names, as cubic curves from (0, 0) to (1, 1).
QEasingCurve cubic(QPointF first, QPointF second)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(first, second, {1, 1});
    return curve;
}

QEasingCurve easeOut()
{
    return cubic({0, 0}, {0.58, 1});
}

QEasingCurve easeIn()
{
    return cubic({0.42, 0}, {1, 1});
}

// Duration and easing must come from the same spring, since the easing maps exactly that settle
// time onto progress 0 to 1.
ShelfMotionCurve springing(ShelfSpring spring, std::chrono::milliseconds delay = {})
{
    return {.delay = delay, .duration = spring.settleTime(), .easing = spring.easing(), .spring = spring};
}

constexpr std::array names{
    std::pair{morph, "morph"},
    std::pair{reduced, "reduced"},
    std::pair{press, "press"},
    std::pair{bulge, "bulge"},
    std::pair{hoverGrow, "hoverGrow"},
    std::pair{settle, "settle"},
    std::pair{companionIn, "companionIn"},
    std::pair{companionOut, "companionOut"},
    std::pair{trayContentIn, "trayContentIn"},
    std::pair{trayContentOut, "trayContentOut"},
};

// Matches the exact text, case included. A new motion needs a pair in the table as well as a case
// in `curve`, or QML gets the reduced motion for it.
ShelfMotionName named(const QString& name)
{
    for (const auto& [motion, text] : names) {
        if (name == QLatin1StringView(text))
            return motion;
    }
    qCWarning(motionLog) << "No shelf motion is named" << name;
    return reduced;
}

} // namespace

double ShelfSpring::valueAt(double seconds) const
{
    // Without a period the spring counts as arrived, which also avoids dividing by 0.
    if (response <= 0)
        return 1;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = std::clamp(damping, 0.0, 1.0);
    const double t = std::max(seconds, 0.0);
    // At a damping of 1 `root` would be 0 and `zeta / root` undefined, so critical damping has its
    // own form.
    if (zeta == 1)
        return 1 - std::exp(-omega * t) * (1 + omega * t);
    const double root = std::sqrt(1 - zeta * zeta);
    return 1 - std::exp(-zeta * omega * t) * (std::cos(omega * root * t) + zeta / root * std::sin(omega * root * t));
}

// The derivative of `valueAt`, branch for branch. Change both together, or the pieces joined in
// `easing` no longer follow the spring.
double ShelfSpring::speedAt(double seconds) const
{
    if (response <= 0)
        return 0;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = std::clamp(damping, 0.0, 1.0);
    const double t = std::max(seconds, 0.0);
    if (zeta == 1)
        return omega * omega * t * std::exp(-omega * t);
    const double root = std::sqrt(1 - zeta * zeta);
    return std::exp(-zeta * omega * t) * omega / root * std::sin(omega * root * t);
}

std::chrono::milliseconds ShelfSpring::settleTime() const
{
    if (response <= 0)
        return {};
    // The distance left stays within its bound from then on: the envelope of the swing, or for a critically damped
    // spring its whole remainder, which only shrinks.
    const double omega = 2 * std::numbers::pi / response;
    // The floor of 0.05 keeps the divisor below above 0, where the time would be infinite.
    const double zeta = std::clamp(damping, 0.05, 1.0);
    double seconds = 0;
    if (zeta < 1) {
        // The time at which the envelope exp(-zeta * omega * t) / sqrt(1 - zeta * zeta) has shrunk
        // to the resting distance. For `morph`, omega is about 14.96, and 8.345 / 13.165 gives
        // 0.634 seconds.
        seconds = std::log(1 / (restingDistance * std::sqrt(1 - zeta * zeta))) / (zeta * omega);
    } else {
        // The critical remainder has no simple inverse, so it is searched in steps of a
        // millisecond; for `settle` that ends a little above 0.54 seconds.
        while (1 - valueAt(seconds) > restingDistance)
            seconds += 0.001;
    }
    return std::chrono::milliseconds(qCeil(seconds * 1000));
}

QEasingCurve ShelfSpring::easing() const
{
    // No more: with an eleventh, Qt 6.4 writes past the end of an array.
    constexpr int segments = 10;
    const double whole = std::chrono::duration<double>(settleTime()).count();
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // With no time to run in, the curve leaps to 1 at its very start.
    if (whole <= 0) {
        curve.addCubicBezierSegment({0, 1}, {0, 1}, {1, 1});
        return curve;
    }
    // Each piece matches the spring's value and speed at both of its ends.
    const auto pointAt = [&](double progress) { return QPointF(progress, valueAt(progress * whole)); };
    // Speed is per second but the curve's horizontal axis is progress, hence the factor `whole`.
    const auto slopeAt = [&](double progress) { return QPointF(1, speedAt(progress * whole) * whole); };
    const double step = 1.0 / segments;
    for (int segment = 1; segment <= segments; ++segment) {
        const double start = (segment - 1) * step;
        const double end = segment * step;
        // A spring at rest may still be 0.0005 off its target, while the spline has to end at
        // exactly (1, 1).
        const QPointF endPoint = segment == segments ? QPointF(1, 1) : pointAt(end);
        // The control points lie a third of the step along the slope at either end. In the first
        // piece, from 0 to 0.1, they sit at 0.033 and 0.067, so progress runs evenly through it.
        curve.addCubicBezierSegment(pointAt(start) + slopeAt(start) * step / 3, endPoint - slopeAt(end) * step / 3,
                                    endPoint);
    }
    return curve;
}

ShelfMotionCurve ShelfMotion::curve(ShelfMotionName name, bool reduced)
{
    // Passes false, as true would recurse without end. The parameter hides the enumerator
    // `reduced`, which therefore needs its full name here and in the switch.
    if (reduced)
        return curve(ShelfMotionName::reduced, false);
    switch (name) {
    case morph: return springing({.response = 0.42, .damping = 0.88});
    case press: return springing({.response = 0.2, .damping = 0.7});
    case bulge: return springing({.response = 0.26, .damping = 0.8});
    case hoverGrow: return springing({.response = 0.56, .damping = 0.9});
    case settle: return springing({.response = 0.34, .damping = 1.0});
    // A damping of 0.68 lets the companion swing about 5 percent past its place before it settles;
    // at 1.0 a motion does not overshoot.
    case companionIn: return springing({.response = 0.52, .damping = 0.68}, 140ms);
    case companionOut: return springing({.response = 0.2, .damping = 1.0});
    case trayContentIn: return {.delay = 100ms, .duration = 260ms, .easing = easeOut()};
    case trayContentOut: return {.duration = 100ms, .easing = easeIn()};
    case ShelfMotionName::reduced: break;
    }
    return {.duration = 120ms, .easing = easeOut()};
}

// No start value is set, so the animation takes the property's current one when it starts. With a
// delay the group owns the animation and `target` owns the group. The result lives as long as
// `target` unless the caller deletes it, for instance by starting it with `DeleteWhenStopped`.
QAbstractAnimation& ShelfMotion::animate(QObject& target, const QByteArray& property, const QVariant& end,
                                         ShelfMotionName name, bool reduced)
{
    const ShelfMotionCurve motion = curve(name, reduced);
    auto* animation = new QPropertyAnimation(&target, property);
    animation->setEndValue(end);
    animation->setDuration(int(motion.duration.count()));
    animation->setEasingCurve(motion.easing);
    if (motion.delay == 0ms) {
        animation->setParent(&target);
        return *animation;
    }
    auto* group = new QSequentialAnimationGroup(&target);
    group->addPause(int(motion.delay.count()));
    group->addAnimation(animation);
    return *group;
}

int ShelfMotionTable::duration(const QString& name, bool reduced)
{
    // Leaves out the delay, which QML has to ask for separately: "companionIn" waits 140 ms before
    // its duration begins.
    return int(ShelfMotion::curve(named(name), reduced).duration.count());
}

int ShelfMotionTable::delay(const QString& name, bool reduced)
{
    return int(ShelfMotion::curve(named(name), reduced).delay.count());
}

QEasingCurve ShelfMotionTable::easing(const QString& name, bool reduced)
{
    return ShelfMotion::curve(named(name), reduced).easing;
}

void ShelfMotionTable::registerType()
{
    // The function's static runs the registration on the first call alone. The QML engine owns the
    // object that the callback returns.
    [[maybe_unused]] static const int type = qmlRegisterSingletonType<ShelfMotionTable>(
        "Pellmora.Shelf", 1, 0, "ShelfMotion", [](QQmlEngine*, QJSEngine*) { return new ShelfMotionTable; });
}

} // namespace Pellmora

#include "moc_ShelfMotion.cpp"
