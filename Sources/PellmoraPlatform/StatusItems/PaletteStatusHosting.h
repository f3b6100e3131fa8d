#pragma once

#include <PellmoraCore/Palette/PaletteItem.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/Task.h>
#include <PellmoraFoundation/Time.h>
#include <PellmoraPlatform/StatusItems/OwnStatusItems.h>

namespace Pellmora {

struct PaletteStatusEntry {
    QUuid logicalID;
    PaletteItem item;

    bool operator==(const PaletteStatusEntry&) const = default;
};

/// A click with the right button or with Option is secondary.
enum class PaletteClick { primary, secondary };

/// Shows the user's spacers and item groups as status items.
class PaletteStatusHosting : public OwnStatusItemReporting {
public:
    static constexpr Duration defaultHoverDelay = 200ms;

    /// What a host that puts items on the bar reports, and asks.
    struct Hooks {
        Hook<void(QUuid logicalID, PaletteClick)> onClick;
        /// The pointer has rested for `hoverDelay` on a group that shows its members on hover.
        Hook<void(QUuid logicalID)> onHover;
        Hook<Duration()> hoverDelay;
    };

    /// Makes the status items exactly those of `entries`. New ones appear near the screen position `placingAt`.
    virtual void apply(const QList<PaletteStatusEntry>& entries, std::optional<double> placingAt) = 0;

    /// Waits briefly until the window of each of these items is listed, and says whether they all are.
    virtual Task<bool> waitForWindows(QList<QUuid> logicalIDs) = 0;

    /// The status item that an editor or a bar hangs from, or null. The next `apply` may destroy it.
    [[nodiscard]] virtual StatusItem* anchorView(QUuid logicalID) const = 0;
};

/// The host for previews: it notes what it is given and shows nothing.
class NoPaletteStatusItems final : public PaletteStatusHosting {
public:
    [[nodiscard]] const QList<PaletteStatusEntry>& entries() const { return m_entries; }

    void apply(const QList<PaletteStatusEntry>& entries, std::optional<double>) override { m_entries = entries; }
    Task<bool> waitForWindows(QList<QUuid>) override { co_return false; }
    [[nodiscard]] StatusItem* anchorView(QUuid) const override { return nullptr; }
    [[nodiscard]] QList<DiscoveredItem> observations(const QString&) const override { return {}; }
    [[nodiscard]] std::optional<QRectF> frame(QUuid) const override { return std::nullopt; }

private:
    QList<PaletteStatusEntry> m_entries;
};

} // namespace Pellmora
