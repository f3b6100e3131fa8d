#pragma once

#include <PellmoraPlatform/Discovery/DiscoveredItem.h>
#include <PellmoraPlatform/StatusItems/StatusItemServices.h>

#include <QSet>

#include <memory>
#include <vector>

namespace Pellmora {

class StatusItem;

/// The menu bar scan leaves our own process out, so each host of our status items tells of them itself.
class OwnStatusItemReporting {
public:
    virtual ~OwnStatusItemReporting() = default;

    /// The visible items, as if the scan had found them.
    [[nodiscard]] virtual QList<DiscoveredItem> observations(const QString& bundleIdentifier) const = 0;
    /// Where the item that was observed under this id is now.
    [[nodiscard]] virtual std::optional<QRectF> frame(QUuid runtimeID) const = 0;
};

/// One of our status items as if the scan had found it; none while it is not on the bar.
[[nodiscard]] std::optional<DiscoveredItem> observeOwnItem(const StatusItem& item, QUuid runtimeID,
                                                           const QString& bundleIdentifier, const QDateTime& now);

/// The status items of one host, each standing for a saved thing and going by that thing's id.
class OwnStatusItems {
public:
    OwnStatusItems(const StatusItemServices& services, QString autosavePrefix);
    ~OwnStatusItems();

    /// Adds a variable-length item where the bar remembers it.
    StatusItem& add(QUuid id, const QString& accessibilityIdentifier);
    [[nodiscard]] StatusItem* find(QUuid id) const;
    void removeAllBut(const QSet<QUuid>& kept);

    [[nodiscard]] bool remembersPosition(QUuid id) const;
    /// Makes an item that is added next appear near `x`. Does nothing while no status item is on screen to measure
    /// from.
    void preferPosition(QUuid id, double x);
    void forgetPosition(QUuid id);

    [[nodiscard]] QList<DiscoveredItem> observations(const QString& bundleIdentifier) const;
    [[nodiscard]] std::optional<QRectF> frame(QUuid runtimeID) const;

private:
    struct Slot {
        QUuid id;
        /// New with each status item, like the id of any other program's item.
        QUuid runtimeID;
        std::unique_ptr<StatusItem> item;
    };

    [[nodiscard]] QString autosaveName(QUuid id) const;

    StatusItemServices m_services;
    QString m_autosavePrefix;
    std::vector<Slot> m_slots;
};

} // namespace Pellmora
