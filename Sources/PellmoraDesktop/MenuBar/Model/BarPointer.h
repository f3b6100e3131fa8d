#pragma once

#include <PellmoraDesktop/MenuBar/Model/MenuBar.h>

namespace Pellmora {

/// What the person's pointer does on the bars: clicks, hovering, scrolling, and dragging an item with Command held.
class BarPointer final : public QObject {
    Q_OBJECT

public:
    explicit BarPointer(MenuBar& bar);

    void press(const StatusItemClick& click);
    void release(const StatusItemClick& click);
    void move(QPointF point);
    void leave();
    void scroll(QPointF point, QPoint angleDelta);

    /// Whether a person can see the item, which is not so under the application's menus or the notch.
    [[nodiscard]] static bool isInSight(const QRectF& item, const BarScreen& screen, double titlesRight);
    [[nodiscard]] std::optional<PlacedItem> itemInSightAt(QPointF point) const;

    [[nodiscard]] const StatusItem* hoveredItem() const { return m_hovered; }
    [[nodiscard]] const StatusItem* pressedItem() const { return m_pressed; }
    /// The item in the person's hand, and where the hand holds it rather than where it would land.
    [[nodiscard]] std::optional<PlacedItem> draggedItem() const;

Q_SIGNALS:
    void changed();

private:
    struct Drag {
        QPointer<StatusItem> item;
        /// From the pointer to the item's right edge, which stays put when a boundary shrinks in the hand.
        double grip = 0;
        double pointerX = 0;
    };

    bool openApplicationMenuAt(QPointF point);
    void beginDrag(const PlacedItem& placed, double x);
    void continueDrag(double x);
    void endDrag();
    void hover(StatusItem* item);

    MenuBar& m_bar;
    QPointer<StatusItem> m_hovered;
    QPointer<StatusItem> m_pressed;
    Drag m_drag;
};

} // namespace Pellmora
