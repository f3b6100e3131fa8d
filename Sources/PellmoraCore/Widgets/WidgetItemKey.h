#pragma once

#include <QString>
#include <QUuid>

#include <optional>

/// The item key under which a menu-item node shows in the menu bar.
namespace Pellmora::WidgetItemKey {

inline constexpr QLatin1StringView prefix{"pellmora.widget."};

[[nodiscard]] QString key(QUuid nodeID);
/// None for the key of any item that isn't a widget's.
[[nodiscard]] std::optional<QUuid> nodeID(const std::optional<QString>& key);

} // namespace Pellmora::WidgetItemKey
