#pragma once

#include <PellmoraCore/Widgets/NodeSettings.h>
#include <PellmoraDesktop/MenuBar/StatusItem.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraPlatform/StatusItems/OwnStatusItems.h>

#include <QHash>
#include <QPointer>

namespace Pellmora {

/// A widget's menu-item node that has a status item.
struct WidgetStatusEntry {
    QUuid nodeID;
    QString title;

    bool operator==(const WidgetStatusEntry&) const = default;
};

enum class WidgetClick { left, right };

/// Shows the menu-item nodes of widgets as status items. A call about a node that has none does nothing.
class WidgetStatusHosting : public OwnStatusItemReporting {
public:
    /// What a host that puts items on the bar reports.
    struct Hooks {
        Hook<void(QUuid nodeID, WidgetClick)> onClick;
    };

    /// Makes the status items exactly those of `entries`. A new one that has never had a place on the bar appears near
    /// the screen position `placingAt`.
    virtual void apply(const QList<WidgetStatusEntry>& entries, std::optional<double> placingAt) = 0;
    /// Forgets where the items of these nodes stood.
    virtual void forget(const QList<QUuid>& nodeIDs) = 0;

    /// `image` may be null.
    virtual void setContent(QUuid nodeID, const StatusImage& image, const QString& text,
                            MenuItemSettings::Layout layout) = 0;
    virtual void setVisible(QUuid nodeID, bool visible) = 0;

    /// Opens the menu below the node's item and returns at once; false when the item is not on the bar. The menu stays
    /// the caller's.
    virtual bool popUp(QMenu& menu, QUuid below) = 0;
};

/// The host for previews: it notes what it is given and shows nothing.
class NoWidgetStatusItems final : public WidgetStatusHosting {
public:
    struct Content {
        StatusImage image;
        QString text;
        MenuItemSettings::Layout layout{};
    };

    struct PoppedUpMenu {
        QUuid nodeID;
        QPointer<QMenu> menu;
    };

    struct Record {
        QList<WidgetStatusEntry> entries;
        QHash<QUuid, Content> contents;
        QHash<QUuid, bool> visibility;
        QList<QUuid> forgotten;
        QList<PoppedUpMenu> menus;
    };

    [[nodiscard]] const Record& record() const { return m_record; }

    void apply(const QList<WidgetStatusEntry>& entries, std::optional<double> placingAt) override;
    void forget(const QList<QUuid>& nodeIDs) override;
    void setContent(QUuid nodeID, const StatusImage& image, const QString& text,
                    MenuItemSettings::Layout layout) override;
    void setVisible(QUuid nodeID, bool visible) override;
    bool popUp(QMenu& menu, QUuid below) override;
    [[nodiscard]] QList<DiscoveredItem> observations(const QString&) const override { return {}; }
    [[nodiscard]] std::optional<QRectF> frame(QUuid) const override { return std::nullopt; }

private:
    Record m_record;
};

} // namespace Pellmora
