/*
 * Declares the value that describes a map and the Qt Quick item that paints it. A scene arrives
 * whole, as one `QVariant`, and `paint` unpacks it and hands its camera to the helpers, so they
 * keep no view state between paints.
 */
#pragma once

#include <PellmoraApp/Triggers/Map/MapCamera.h>

#include <QFont>
#include <QQuickPaintedItem>

namespace Pellmora {

struct MapScene {
    MapCamera camera{};
    // When unset, no circle is drawn.
    std::optional<LocationCondition::Region> region{};
    // When unset, no position is drawn.
    std::optional<TriggerFacts::Coordinate> user{};

    // Lets scenes be compared by content, down to the camera.
    bool operator==(const MapScene&) const = default;
};

/// A map that needs no service: a grid of degrees, a scale, the region's circle and the user's position.
class MapDrawing : public QQuickPaintedItem {
    Q_OBJECT
    /// A `MapScene`.
    Q_PROPERTY(QVariant scene MEMBER m_scene NOTIFY changed)
    Q_PROPERTY(QColor ink MEMBER m_ink NOTIFY changed)
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY changed)

public:
    explicit MapDrawing(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    // The result may lie outside the item for a place out of view; the clip set in `paint` cuts
    // off what is drawn there.
    [[nodiscard]] QPointF point(const MapCamera& camera, TriggerFacts::Coordinate place) const;
    void paintParallels(QPainter& painter, const MapCamera& camera) const;
    void paintMeridians(QPainter& painter, const MapCamera& camera) const;
    void paintGridLine(QPainter& painter, QLineF line, QPointF labelOrigin, const QString& label) const;
    void paintRegion(QPainter& painter, const MapCamera& camera, const LocationCondition::Region& region) const;
    void paintUser(QPainter& painter, QPointF position) const;
    void paintCrosshair(QPainter& painter) const;
    void paintScale(QPainter& painter, const MapCamera& camera) const;

    QVariant m_scene;
    QColor m_ink;
    QColor m_accent;
    QFont m_font;
    qreal m_radius = 0;
};

} // namespace Pellmora
