#pragma once

#include <PellmoraDesktop/Windows/PanelWindow.h>
#include <PellmoraViews/ViewHost.h>

#include <QPainterPath>
#include <QRect>

namespace Pellmora {

/// The window in which one screen's island is drawn: frameless and clear, in front of the menu bar strip on every
/// workspace, and never taking the focus unless told to. Its frame, the envelope of everything the island may ever
/// draw, stays as it was made; the island grows and shrinks inside it.
///
/// Only what is drawn takes clicks: the rest of the envelope lets them through to the window beneath. Until a shape is
/// set, nothing takes them.
class ShelfPanelWindow final : public ViewHost {
    Q_OBJECT

public:
    /// `envelope` is in points from the top left of the whole desktop. The window shows at once.
    ShelfPanelWindow(ViewEngine& engine, const View& view, const QRect& envelope);

    [[nodiscard]] QRect envelope() const { return m_envelope; }

    /// What is drawn, in the window's own points: the island, the companion and the gap that floats between them.
    /// Pieces may overlap.
    void setShape(const QList<QPainterPath>& pieces);
    [[nodiscard]] const QPainterPath& shape() const { return m_shape; }

    /// Whether the window holds the keyboard, as for a pinned tray. Giving it up returns the keyboard to the window
    /// that had it, unless the user has turned to another meanwhile.
    void setAcceptsKeyboard(bool accepts);
    [[nodiscard]] bool acceptsKeyboard() const { return m_acceptsKeyboard; }

    /// Stops taking clicks at once, fades out, then hides and says `removed()`. It cannot come back.
    void remove();
    [[nodiscard]] bool isRemoving() const { return m_removing; }

    /// Whether a press at this point, in the window's own points, would reach the window.
    [[nodiscard]] bool takesPressAt(QPointF point) const;

    /// How long the fade of `remove()` lasts.
    static constexpr int fadeMilliseconds = 160;

Q_SIGNALS:
    /// After the fade. Release the window in answer only through a queued connection.
    void removed();

private:
    PanelWindow m_panel;
    QRect m_envelope;
    QPainterPath m_shape;
    bool m_acceptsKeyboard = false;
    bool m_removing = false;
};

} // namespace Pellmora
