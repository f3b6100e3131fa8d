#pragma once

#include <PellmoraApp/Images/ItemPicture.h>

#include <QString>
#include <QUuid>

#include <optional>

namespace Pellmora {

/// A menu bar item as it is drawn away from the menu bar.
struct SecondaryBarPanelItem {
    QUuid id;
    std::optional<ItemPicture> image{};
    QSizeF size{}; ///< In points.
    QString name{};
};

} // namespace Pellmora
