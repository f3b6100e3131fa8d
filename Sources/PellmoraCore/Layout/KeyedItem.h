#pragma once

#include <PellmoraFoundation/Json/Forward.h>

#include <QHashFunctions>
#include <QString>

namespace Pellmora {

/// The short reference to an item that presets, triggers, the shelf and palette groups store.
struct KeyedItem {
    QString bundleIdentifier;
    QString itemKey;

    void describe(Json::Fields& fields);
    bool operator==(const KeyedItem&) const = default;
};

[[nodiscard]] inline std::size_t qHash(const KeyedItem& item, std::size_t seed = 0)
{
    return qHashMulti(seed, item.bundleIdentifier, item.itemKey);
}

} // namespace Pellmora

template <>
struct std::hash<Pellmora::KeyedItem> {
    std::size_t operator()(const Pellmora::KeyedItem& item) const { return qHash(item); }
};
