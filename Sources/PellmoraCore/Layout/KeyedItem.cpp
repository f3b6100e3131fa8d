#include <PellmoraCore/Layout/KeyedItem.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

void KeyedItem::describe(Json::Fields& fields)
{
    fields.required("bundleIdentifier", bundleIdentifier);
    fields.required("itemKey", itemKey);
}

} // namespace Pellmora
