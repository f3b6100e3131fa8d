#pragma once

#include <PellmoraCore/Layout/KeyedItem.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>

#include <span>

namespace Pellmora {

class DiscoveryModel;
class ItemBindings;

/// Leads from the running items to the references that groups, presets and triggers store, and back.
namespace KeyedItems {

/// None for the system's pinned items, for our own items except widgets, and for an item without a key.
[[nodiscard]] std::optional<KeyedItem> keyedItem(const ItemBindings& bindings, const DiscoveredItem& item);

/// The items that are running, in the order of the references.
[[nodiscard]] QList<DiscoveredItem> observedItems(const ItemBindings& bindings, const DiscoveryModel& discovery,
                                                  std::span<const KeyedItem> references);

} // namespace KeyedItems

} // namespace Pellmora
