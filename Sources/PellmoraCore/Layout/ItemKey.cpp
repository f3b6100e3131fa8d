#include <PellmoraCore/Layout/ItemKey.h>

#include <PellmoraCore/Layout/KeyedItem.h>

#include <algorithm>

namespace Pellmora::ItemKey {

QHash<QUuid, QString> keys(std::vector<Source> items)
{
    std::ranges::stable_sort(items, {}, &Source::x);

    QHash<KeyedItem, int> namesakesSoFar;
    QHash<QUuid, QString> keys;
    for (const Source& item : items) {
        const QString base = item.name && !item.name->isEmpty() ? *item.name : unnamed.toString();
        const int rank = namesakesSoFar[{item.bundleIdentifier, base}]++;
        keys.insert(item.id, rank == 0 ? base : base + u':' + QString::number(rank));
    }
    return keys;
}

} // namespace Pellmora::ItemKey
