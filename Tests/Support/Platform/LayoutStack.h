#pragma once

#include <PellmoraCore/Layout/Coordinator/LayoutCoordinator.h>
#include <PellmoraPlatform/Discovery/MenuBarDiscovery.h>
#include <PellmoraPlatform/Layout/NativeLayoutDriver.h>

namespace Pellmora::Testing {

/// Discovery, the drivers and the layout coordinator over a real menu bar, live or without a display.
///
/// A bar is written as a text: `[` is the always-hidden boundary, `|` the hidden one, and the items are "A", "B" and so
/// on, in the order in which they stood when the stack was made. The clock is "@", and is left out of `text`.
class LayoutStack {
public:
    LayoutStack(MenuBarFacilities menuBar, DesktopFacilities desktop, Defaults& defaults, Clock& clock);

    [[nodiscard]] QUuid id(QChar name) const { return m_items.value(name).item.id; }
    [[nodiscard]] LayoutItemReference reference(QChar name) const { return {id(name), m_items.value(name).window}; }
    [[nodiscard]] std::int32_t processID(QChar name) const { return m_items.value(name).item.processID; }

    /// Read from the window list, not through the driver.
    [[nodiscard]] QString text() const;

    Task<LayoutResult> arrange(const QString& wanted);

    // What the driver asks of our own items' owners. Empty ones know nothing, and keep the shelf spacer still.
    std::function<std::optional<QRectF>(QUuid)> paletteFrame;
    std::function<std::optional<QRectF>(QUuid)> entryFrame;
    std::function<std::optional<QRectF>()> shelfSpacerFrame;
    std::function<bool()> shelfSpacerCanMove;
    std::function<Task<>(double width)> shelfSpacerPrepare;

    MenuBarDiscovery discovery;
    NativeSectionDriver sections;
    NativeLayoutDriver driver;
    LayoutCoordinator coordinator;

private:
    struct NamedItem {
        DiscoveredItem item;
        WindowNumber window = 0;
    };

    BarWindowListing m_windows;
    QMap<QChar, NamedItem> m_items;
};

} // namespace Pellmora::Testing
