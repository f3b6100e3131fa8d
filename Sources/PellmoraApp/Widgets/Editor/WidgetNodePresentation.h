#pragma once

#include <PellmoraCore/Widgets/Widget.h>

/// The names, symbols and colours under which the editor shows nodes and their sockets. Texts are translated, and a
/// colour is the name of one of the theme's.
namespace Pellmora::WidgetNodePresentation {

[[nodiscard]] QString displayTitle(const WidgetNodeKind& kind);
[[nodiscard]] QString symbol(const WidgetNodeKind& kind);
[[nodiscard]] QString tint(const WidgetNodeKind& kind);
[[nodiscard]] QString defaultNote(const WidgetNodeKind& kind);

/// The node's own text, unless that is empty.
[[nodiscard]] QString shownTitle(const WidgetNode& node);
[[nodiscard]] QString shownNote(const WidgetNode& node);

[[nodiscard]] QString label(const WidgetNodeKind& kind, const WidgetSocket& socket);
/// What a socket of this type carries.
[[nodiscard]] QString kindLabel(WidgetSocketType type);
[[nodiscard]] QString tint(WidgetSocketType type);

} // namespace Pellmora::WidgetNodePresentation
