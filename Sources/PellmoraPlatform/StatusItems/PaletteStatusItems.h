/*
 * Declares the host that keeps real status items in step with the palette entries, leaving their
 * storage, positions and frames to an `OwnStatusItems` member and adding content, clicks and
 * delayed hover itself.
 */
#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/StatusItems/PaletteStatusHosting.h>

#include <QHash>

namespace Pellmora {

struct StatusItemClick;

/// Puts spacers and item groups on the real menu bar.
class PaletteStatusItems final : public PaletteStatusHosting {
public:
    PaletteStatusItems(const StatusItemServices& services, Hooks hooks);

    void apply(const QList<PaletteStatusEntry>& entries, std::optional<double> placingAt) override;
    Task<bool> waitForWindows(QList<QUuid> logicalIDs) override;
    [[nodiscard]] StatusItem* anchorView(QUuid logicalID) const override;
    [[nodiscard]] QList<DiscoveredItem> observations(const QString& bundleIdentifier) const override;
    [[nodiscard]] std::optional<QRectF> frame(QUuid runtimeID) const override;

private:
    StatusItem& add(const PaletteStatusEntry& entry, std::optional<double> placingAt);
    [[nodiscard]] bool windowsAreListed(const QList<QUuid>& logicalIDs) const;
    [[nodiscard]] bool showsOnHover(QUuid logicalID) const;
    void reportClick(QUuid logicalID, const StatusItemClick& click);
    void followHover(QUuid logicalID, bool hovered);

    StatusItemServices m_services;
    Hooks m_hooks;
    OwnStatusItems m_items;
    // The contents given to the last `apply`, which the next one compares against and hover looks
    // up.
    QHash<QUuid, PaletteItem> m_shown;
    // The group that last started the hover alarm; it is not cleared when the pointer leaves.
    QUuid m_hovered;
    // Declared last and so destroyed first, before the members its callback reads.
    Clock::Alarm m_hoverAlarm;
};

} // namespace Pellmora
