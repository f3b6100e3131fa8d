#include <PellmoraCore/Layout/ItemIdentity.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

bool ItemIdentity::isSameEntry(const ItemIdentity& other) const
{
    return *this == other.keyed(itemKey);
}

ItemIdentity ItemIdentity::keyed(std::optional<QString> key) const
{
    return {logicalID, bundleIdentifier, stableItemIdentifier, std::move(key)};
}

void ItemIdentity::describe(Json::Fields& fields)
{
    fields.required("logicalID", logicalID);
    fields.required("bundleIdentifier", bundleIdentifier);
    fields.defaulted("stableItemIdentifier", stableItemIdentifier);
    fields.defaulted("itemKey", itemKey);
}

} // namespace Pellmora
