#pragma once

#include <PellmoraFoundation/Time.h>

#include <QRectF>

#include <optional>

/// Decides when an item that was shown for a moment goes back into hiding.
namespace Pellmora::TemporaryShowExpiry {

/// Positions have their origin at the top left of the primary screen.
struct Context {
    Duration shownFor{};
    Duration duration{};
    bool popupOpen = false;
    std::optional<QPointF> pointer{};
    QRectF primaryScreen{};
};

/// The item stays while its menu is open or the pointer is in the top third of the screen.
[[nodiscard]] bool isDue(const Context& context);

} // namespace Pellmora::TemporaryShowExpiry
