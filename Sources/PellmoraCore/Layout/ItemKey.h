#pragma once

#include <QHash>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

/// Derives the part of an item's identity that survives a relaunch: its published name and its left-to-right rank among
/// its application's items of that name ("battery", "battery:1", ...).
namespace Pellmora::ItemKey {

/// The base of the key of an item that publishes no name.
inline constexpr QStringView unnamed = u"Menu Item";

struct Source {
    QUuid id;
    QString bundleIdentifier;
    std::optional<QString> name{};
    double x = 0; ///< The item's left edge; 0 when its frame is unknown.
};

/// The key of every item of one scan, by id.
[[nodiscard]] QHash<QUuid, QString> keys(std::vector<Source> items);

} // namespace Pellmora::ItemKey
