#pragma once

#include <QPointF>

namespace Pellmora {

/// The pointer on screen. Locations are in points, with the origin at the top left.
class Cursor {
public:
    virtual ~Cursor() = default;

    [[nodiscard]] virtual QPointF location() const = 0;

    /// Moves the pointer without that counting as input.
    virtual void warp(QPointF location) = 0;

    /// Calls nest: the cursor returns once every `hide()` has had its `show()`.
    virtual void hide() = 0;
    virtual void show() = 0;
};

} // namespace Pellmora
