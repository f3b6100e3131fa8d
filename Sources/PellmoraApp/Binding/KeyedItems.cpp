/*
 * Translates between running items and stored references. Both directions use `keyedItem`, so an
 * item that gets no reference can't be found by one either.
 */
#include <PellmoraApp/Binding/KeyedItems.h>

#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Layout/LayoutBoard.h>

namespace Pellmora::KeyedItems {

std::optional<KeyedItem> keyedItem(const ItemBindings& bindings, const DiscoveredItem& item)
{
    if (LayoutBoard::isPinned(item) || (LayoutBoard::isOwn(item) && !LayoutBoard::isWidget(item)))
        return std::nullopt;
    return bindings.itemKey(item.id).transform(
        [&](const QString& key) { return KeyedItem{item.bundleIdentifier, key}; });
}

QList<DiscoveredItem> observedItems(const ItemBindings& bindings, const DiscoveryModel& discovery,
                                    std::span<const KeyedItem> references)
{
    const QList<DiscoveredItem>& running = discovery.displayItems();
    QList<DiscoveredItem> observed;
    for (const KeyedItem& reference : references) {
        // Takes the first match in display order. A reference without a running item is left out,
        // so the result can be shorter than the input and its positions don't correspond; a
        // repeated reference yields its item again.
        const auto item =
            std::ranges::find_if(running, [&](const auto& each) { return keyedItem(bindings, each) == reference; });
        if (item != running.end())
            observed.append(*item);
    }
    return observed;
}

} // namespace Pellmora::KeyedItems
