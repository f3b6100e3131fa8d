#pragma once

#include <PellmoraDesktop/MenuBar/StatusItem.h>

namespace Pellmora::StatusItemGlyph {

/// The symbol as a template picture of the size that suits the menu bar; null for a name that is not known.
[[nodiscard]] StatusImage menuBarSymbol(const QString& name);

} // namespace Pellmora::StatusItemGlyph
