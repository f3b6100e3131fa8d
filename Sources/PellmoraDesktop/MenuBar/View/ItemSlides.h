#pragma once

#include <PellmoraDesktop/MenuBar/Model/ItemRow.h>

#include <QVariantAnimation>

#include <map>

namespace Pellmora {

/// Lets items glide to their new places. It is for the eye alone: in the model they are there at once.
class ItemSlides {
public:
    /// Repaints `view` for as long as something moves.
    explicit ItemSlides(QWidget& view);

    /// Shifts each item from its place to where it is to be drawn now. The `dragged` one glides from the hand.
    void apply(std::vector<PlacedItem>& items, const std::optional<PlacedItem>& dragged);
    [[nodiscard]] bool isMoving() const { return m_progress.state() == QAbstractAnimation::Running; }

private:
    /// Of an item's right edge, which a change of its own length leaves alone.
    struct Slide {
        double from = 0;
        double to = 0;
    };

    [[nodiscard]] double current(const Slide& slide) const;

    QVariantAnimation m_progress;
    std::map<WindowNumber, Slide> m_slides;
};

} // namespace Pellmora
