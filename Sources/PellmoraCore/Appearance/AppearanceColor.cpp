/*
 * Ties the fields of colours and gradient stops to their JSON keys, for reading and writing alike;
 * stored values are found by these keys.
 */
#include <PellmoraCore/Appearance/AppearanceColor.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

void AppearanceColor::describe(Json::Fields& fields)
{
    fields.forgiving("red", red);
    fields.forgiving("green", green);
    fields.forgiving("blue", blue);
    fields.forgiving("alpha", alpha);
}

void AppearanceColorStop::describe(Json::Fields& fields)
{
    fields.forgiving("color", color);
    fields.forgiving("location", location);
}

} // namespace Pellmora
