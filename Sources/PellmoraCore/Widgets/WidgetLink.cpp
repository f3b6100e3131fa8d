/*
 * Names the stored fields of links and their ends; all are required, as half a link joins nothing.
 */
#include <PellmoraCore/Widgets/WidgetLink.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

void WidgetPort::describe(Json::Fields& fields)
{
    fields.required("node", node);
    fields.required("socket", socket);
}

void WidgetLink::describe(Json::Fields& fields)
{
    fields.required("from", from);
    fields.required("to", to);
}

} // namespace Pellmora
