#pragma once

#include <QEasingCurve>
#include <QObject>

#include <chrono>
#include <optional>

class QAbstractAnimation;

namespace Pellmora {

/// A spring, as the shelf's designers give it: `response` is the period in seconds that it would swing with if
/// nothing damped it, and at a `damping` of 1 it just fails to overshoot.
struct ShelfSpring {
    double response = 0;
    double damping = 1;

    /// How near its target a spring at rest is, as a share of the way: half a pixel of a move across the screen.
    static constexpr double restingDistance = 5e-4;

    /// Where a spring let go from 0 towards 1 is after `seconds`, by its equation, and how fast it moves there. A
    /// damping above 1 counts as 1.
    [[nodiscard]] double valueAt(double seconds) const;
    [[nodiscard]] double speedAt(double seconds) const;
    /// When it is at rest, and stays there.
    [[nodiscard]] std::chrono::milliseconds settleTime() const;
    /// Its way from 0 to 1 over the settle time.
    [[nodiscard]] QEasingCurve easing() const;

    bool operator==(const ShelfSpring&) const = default;
};

/// The shelf's named motions. Every animated change of the island, the tray, the companion and the shelf's pressable
/// controls uses one of them, and `reduced` replaces all others while the user wants less motion.
enum class ShelfMotionName {
    morph, ///< A panel arriving, a hover card opening, a tray opened on purpose.
    reduced, ///< In place of every other one under reduce motion.
    press, ///< Pressed controls, the track's progress bar growing.
    bulge, ///< The island swelling under the pointer on a screen without a notch.
    hoverGrow, ///< A tray opened by lingering over the island.
    settle, ///< Shrinking back to the compact or idle island; the companion changing side or coming and going.
    companionIn, ///< The companion coming out from behind the island, after a short wait.
    companionOut,
    trayContentIn, ///< The content of an opening tray, fading in once the island has begun to grow.
    trayContentOut, ///< The content of a closing tray, gone almost at once.
};

/// How one motion runs: a delay, then a duration along a curve from the start to the end value.
struct ShelfMotionCurve {
    std::chrono::milliseconds delay{};
    std::chrono::milliseconds duration{};
    QEasingCurve easing;
    /// Only for motions that spring; the curve follows its equation.
    std::optional<ShelfSpring> spring;
};

namespace ShelfMotion {

/// The motion as it runs; under `reduced` every motion is the short ease-out, and the tray's content a plain fade.
[[nodiscard]] ShelfMotionCurve curve(ShelfMotionName name, bool reduced);

/// An animation of a property of `target` from its value at the start to `end`, that runs the motion after its delay.
/// It belongs to `target`; the caller starts it.
[[nodiscard]] QAbstractAnimation& animate(QObject& target, const QByteArray& property, const QVariant& end,
                                          ShelfMotionName name, bool reduced);

} // namespace ShelfMotion

/// The shelf's motions for its QML: `ShelfMotion.duration("morph", Theme.reducesMotion)` and so on. An unknown name
/// is logged and runs as `reduced`.
class ShelfMotionTable final : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE static int duration(const QString& name, bool reduced);
    Q_INVOKABLE static int delay(const QString& name, bool reduced);
    Q_INVOKABLE static QEasingCurve easing(const QString& name, bool reduced);

    /// Makes `ShelfMotion` known to the shelf's QML module; any number of calls.
    static void registerType();
};

} // namespace Pellmora
