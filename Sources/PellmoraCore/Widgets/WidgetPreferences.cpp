/*
 * Keeps the widgets in one vector and finds, compares and describes them; copying, moving,
 * destroying and comparing are defaulted here, where `Widget` is complete, because the vector
 * needs the full type for them.
 */
#include <PellmoraCore/Widgets/WidgetPreferences.h>

#include <PellmoraCore/Widgets/Widget.h>
#include <PellmoraFoundation/Json/Coding.h>

#include <algorithm>

namespace Pellmora {

WidgetPreferences::WidgetPreferences(std::vector<Widget> list)
    : widgets(std::move(list))
{
}

WidgetPreferences::WidgetPreferences() = default;
WidgetPreferences::WidgetPreferences(const WidgetPreferences&) = default;
WidgetPreferences::WidgetPreferences(WidgetPreferences&&) noexcept = default;
WidgetPreferences& WidgetPreferences::operator=(const WidgetPreferences&) = default;
WidgetPreferences& WidgetPreferences::operator=(WidgetPreferences&&) noexcept = default;
WidgetPreferences::~WidgetPreferences() = default;
bool WidgetPreferences::operator==(const WidgetPreferences&) const = default;

const Widget* WidgetPreferences::operator[](QUuid id) const
{
    const auto found = std::ranges::find(widgets, id, &Widget::id);
    // The pointer leads into `widgets` itself, so it dangles once the vector reallocates or the
    // widget is erased.
    return found == widgets.end() ? nullptr : &*found;
}

void WidgetPreferences::describe(Json::Fields& fields)
{
    fields.lossy("widgets", widgets);
}

} // namespace Pellmora
