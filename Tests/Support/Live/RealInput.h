#pragma once

#include <QPointF>
#include <QString>

/// The user's pointer and keyboard on the private desktop, played by xdotool. Locations are in points, and keys have
/// xdotool's names: "super", "ctrl+alt+k", "Escape".
namespace Pellmora::Testing::RealInput {

enum class Button { left = 1, middle, right };

void moveTo(QPointF location);
void press(Button button = Button::left);
void release(Button button = Button::left);
void click(QPointF location, Button button = Button::left);

/// Moves from `from` to `to` as a hand does, in small steps a few milliseconds apart, and stays there.
void glide(QPointF from, QPointF to);

/// Presses, moves in several steps and releases, with `heldKey` down throughout if one is named.
void drag(QPointF from, QPointF to, const QString& heldKey = {});

/// Positive notches turn the wheel away from the user.
void scroll(int notches);

void keyDown(const QString& keys);
void keyUp(const QString& keys);
void key(const QString& keys);
void type(const QString& text);

} // namespace Pellmora::Testing::RealInput
