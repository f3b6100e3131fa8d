/*
 * The hosting interface carried out with real status items: the public methods are overrides, and
 * the items themselves are held in `m_items`.
 */
#pragma once

#include <PellmoraPlatform/StatusItems/WidgetStatusHosting.h>

namespace Pellmora {

/// Puts widgets on the real menu bar.
class WidgetStatusItems final : public WidgetStatusHosting {
public:
    WidgetStatusItems(const StatusItemServices& services, Hooks hooks);

    // Items whose nodes are missing from `entries` are removed, so the list has to be complete
    // each time.
    void apply(const QList<WidgetStatusEntry>& entries, std::optional<double> placingAt) override;
    void forget(const QList<QUuid>& nodeIDs) override;
    void setContent(QUuid nodeID, const StatusImage& image, const QString& text,
                    MenuItemSettings::Layout layout) override;
    void setVisible(QUuid nodeID, bool visible) override;
    bool popUp(QMenu& menu, QUuid below) override;
    [[nodiscard]] QList<DiscoveredItem> observations(const QString& bundleIdentifier) const override;
    [[nodiscard]] std::optional<QRectF> frame(QUuid runtimeID) const override;

private:
    // For nodes that have no item yet; `apply` looks before it calls this.
    StatusItem& add(QUuid nodeID, std::optional<double> placingAt);

    OwnStatusItems m_items;
    Hooks m_hooks;
};

} // namespace Pellmora
