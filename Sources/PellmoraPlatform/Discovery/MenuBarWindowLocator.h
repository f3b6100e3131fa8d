#pragma once

#include <PellmoraPlatform/Discovery/WindowListing.h>

#include <QSet>
#include <QUuid>

/// Finds the window that draws an item, by size and position. A pairing that is in any doubt isn't made.
namespace Pellmora::MenuBarWindowLocator {

inline constexpr QSizeF maxWindowSize{400, 60};
inline constexpr double minItemWidth = 4;
inline constexpr double exactDistance = 3;
inline constexpr double nearestDistance = 6;

struct ItemFrame {
    QUuid id;
    std::optional<QRectF> frame;
};

struct WindowFrame {
    WindowNumber id = 0;
    QRectF frame;
};

[[nodiscard]] bool isItemSized(const QRectF& frame);

/// Changes when an item's window appears, goes or is replaced, but not when one moves.
[[nodiscard]] QSet<WindowNumber> itemWindowSignature(const QList<MenuBarWindowInfo>& windows);

/// The window of each frame, in the order of the frames.
[[nodiscard]] QList<std::optional<WindowNumber>> pair(const QList<QRectF>& frames, const QList<WindowFrame>& windows);

/// Pairs items with the visible, item-sized windows.
[[nodiscard]] QHash<QUuid, MenuBarWindowInfo> resolve(const QList<ItemFrame>& items,
                                                      const QList<MenuBarWindowInfo>& windows);

} // namespace Pellmora::MenuBarWindowLocator
