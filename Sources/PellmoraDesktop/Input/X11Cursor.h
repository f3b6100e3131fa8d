#pragma once

#include <PellmoraDesktop/Input/Cursor.h>

namespace Pellmora {

class X11Connection;

/// The X server's pointer. The server shows it again by itself should this program end while it is hidden.
class X11Cursor final : public Cursor {
public:
    explicit X11Cursor(X11Connection& x11);

    [[nodiscard]] QPointF location() const override;
    void warp(QPointF location) override;
    void hide() override;
    void show() override;

    /// The location less all warps, which changes only when the user moves the pointer.
    [[nodiscard]] QPointF travel() const { return location() - m_warped; }

private:
    X11Connection& m_x11;
    QPointF m_warped;
    int m_hideDepth = 0;
};

} // namespace Pellmora
