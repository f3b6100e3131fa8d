/*
 * Converts locations from points to pixels and runs xdotool for every gesture and key. `click`,
 * `glide` and `drag` begin with `moveTo`, so the pointer is in place before a button goes down.
 * What `press` or `keyDown` holds stays down across calls until its counterpart releases it.
 */
#include <Support/Live/RealInput.h>

#include <PellmoraDesktop/X11/X11Geometry.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Live/ChildProcess.h>

#include <QtMath>

#include <cmath>

namespace Pellmora::Testing::RealInput {
namespace {

// Splits at each space, so an argument that contains one must go to `runProgram` directly, as in
// `type`.
void xdotool(const QString& words)
{
    runProgram(u"xdotool"_s, words.split(u' '));
}

} // namespace

void moveTo(QPointF location)
{
    // xdotool's absolute move is a warp, which is not input. The last pixel is therefore travelled for real.
    const QPoint pixel = X11Geometry::toPixels(location).toPoint();
    // Column 0 has no pixel to its left. Pixel 500 is reached by a warp to 499 and a step of 1,
    // pixel 0 by a warp to 1 and a step of -1.
    const int step = pixel.x() > 0 ? 1 : -1;
    xdotool(u"mousemove %1 %2 mousemove_relative -- %3 0"_s.arg(pixel.x() - step).arg(pixel.y()).arg(step));
}

void press(Button button)
{
    xdotool(u"mousedown %1"_s.arg(std::to_underlying(button)));
}

void release(Button button)
{
    xdotool(u"mouseup %1"_s.arg(std::to_underlying(button)));
}

void click(QPointF location, Button button)
{
    moveTo(location);
    xdotool(u"mousedown %1 mouseup %1"_s.arg(std::to_underlying(button)));
}

void glide(QPointF from, QPointF to)
{
    constexpr double stepLength = 8; // Pixels, at roughly two thousand a second.
    moveTo(from);
    const QPointF travel = X11Geometry::toPixels(to) - X11Geometry::toPixels(from);
    // A travel of 20 pixels takes 3 steps. No travel still takes one, so xdotool gets a command.
    const int steps = std::max(1, qCeil(std::hypot(travel.x(), travel.y()) / stepLength));
    QStringList words;
    QPoint done;
    for (int step = 1; step <= steps; ++step) {
        // Each move is the difference between two rounded positions, so rounding errors do not add
        // up: 20 pixels in 3 steps pass 7, 13 and 20, as moves of 7, 6 and 7.
        const QPoint next = (travel * step / steps).toPoint();
        words << u"mousemove_relative"_s << u"--"_s << QString::number(next.x() - done.x())
              << QString::number(next.y() - done.y()) << u"sleep"_s << u"0.004"_s;
        done = next;
    }
    runProgram(u"xdotool"_s, words);
}

void drag(QPointF from, QPointF to, const QString& heldKey)
{
    constexpr int steps = 6;
    moveTo(from);
    // The key goes down before the button and comes up after it, so that both the press and the
    // release carry the modifier.
    if (!heldKey.isEmpty())
        keyDown(heldKey);
    press();
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
    release();
    if (!heldKey.isEmpty())
        keyUp(heldKey);
}

void scroll(int notches)
{
    // X11 reports the wheel as buttons: 4 is up and 5 is down, so -3 becomes three clicks of
    // button 5.
    xdotool(u"click --repeat %1 --delay 10 %2"_s.arg(std::abs(notches)).arg(notches > 0 ? 4 : 5));
}

void keyDown(const QString& keys)
{
    xdotool(u"keydown "_s + keys);
}

void keyUp(const QString& keys)
{
    xdotool(u"keyup "_s + keys);
}

void key(const QString& keys)
{
    xdotool(u"key "_s + keys);
}

void type(const QString& text)
{
    runProgram(u"xdotool"_s, {u"type"_s, u"--"_s, text});
}

} // namespace Pellmora::Testing::RealInput
