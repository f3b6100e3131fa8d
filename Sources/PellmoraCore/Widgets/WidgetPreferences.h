#pragma once

#include <PellmoraFoundation/Json/Forward.h>

#include <QUuid>

#include <vector>

namespace Pellmora {

struct Widget;

/// The preference group that holds all widgets. Nearly every file sees this header, so it only declares `Widget`:
/// include <PellmoraCore/Widgets/Widget.h> to look inside the list.
struct WidgetPreferences {
    std::vector<Widget> widgets;

    WidgetPreferences();
    explicit WidgetPreferences(std::vector<Widget> list);
    WidgetPreferences(const WidgetPreferences&);
    WidgetPreferences(WidgetPreferences&&) noexcept;
    WidgetPreferences& operator=(const WidgetPreferences&);
    WidgetPreferences& operator=(WidgetPreferences&&) noexcept;
    ~WidgetPreferences();

    /// The first widget with that id, or null.
    [[nodiscard]] const Widget* operator[](QUuid id) const;

    void describe(Json::Fields& fields);
    bool operator==(const WidgetPreferences&) const;
};

} // namespace Pellmora
