#pragma once

#include <QImage>
#include <QString>
#include <QUuid>

namespace Pellmora {

/// A watched menu bar item that has taken on a new look, as the shelf presents it.
struct ShelfItemUpdate {
    QUuid id; ///< The discovered item's.
    QString name;
    QImage image;
    double scale = 1;

    friend bool operator==(const ShelfItemUpdate&, const ShelfItemUpdate&) = default;
};

} // namespace Pellmora
