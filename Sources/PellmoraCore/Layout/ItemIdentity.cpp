#include <PellmoraCore/Layout/ItemIdentity.h>

namespace Pellmora {

bool ItemIdentity::isSameEntry(const ItemIdentity& other) const
{
    return *this == other.keyed(itemKey);
}

ItemIdentity ItemIdentity::keyed(std::optional<QString> key) const
{
    return {logicalID, bundleIdentifier, stableItemIdentifier, std::move(key)};
}

} // namespace Pellmora
