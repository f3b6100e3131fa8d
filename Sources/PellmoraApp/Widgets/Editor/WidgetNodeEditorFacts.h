#pragma once

#include <PellmoraApp/Widgets/Editor/Library/WidgetLibraryEntry.h>
#include <PellmoraCore/Widgets/WidgetNodeType.h>

#include <QStringView>

#include <optional>
#include <vector>

namespace Pellmora {

/// How the editor shows and edits a node of each type: its face on the canvas, the fields of its settings, what the
/// settings panel says of it and where the library offers it. Texts are source texts, and a tint is the name of one
/// of the theme's colours.
namespace WidgetNodeEditorFacts {

/// What the settings panel says of a type, beside or in place of its fields.
enum class Remark {
    none,
    calendar, ///< Whether the calendar may be read, with a button to allow it.
    musicSource, ///< The music comes from where the notch bar's comes from.
    desktopAppearance, ///< What the light or dark appearance that it sets reaches.
    emptiesTrash, ///< That nothing asks before the trash is emptied.
};

struct Facts {
    WidgetNodeType type;
    QStringView title;
    QStringView symbol;
    QStringView tint;
    QStringView note;
    /// The view that shows the settings. Empty for a type that has nothing to set.
    QStringView fields = {};
    Remark remark = Remark::none;
    /// The sections of the library that offer it, if any.
    std::optional<WidgetCategory> category = std::nullopt;
    std::optional<WidgetCategory> alsoIn = std::nullopt;
    /// The nodes that the library offers for it. Without these, one with the default settings.
    std::vector<WidgetNodeKind> (*variants)() = nullptr;
};

[[nodiscard]] const Facts& of(WidgetNodeType type);

} // namespace WidgetNodeEditorFacts

} // namespace Pellmora
