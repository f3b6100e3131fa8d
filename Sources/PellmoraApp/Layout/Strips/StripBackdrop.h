#pragma once

#include <QColor>

#include <optional>

/// The colour of the bands that look like pieces of the menu bar, and of what is drawn on them.
namespace Pellmora::StripBackdrop {

/// Whether the sampled colour is so light that content must be black. Without a sample it is white.
[[nodiscard]] bool usesDarkContent(const std::optional<QColor>& backdrop);
/// What `MenuBarStrip` takes as its `colors`: "ground" and "ink".
[[nodiscard]] QVariant describe(const std::optional<QColor>& backdrop);

} // namespace Pellmora::StripBackdrop
