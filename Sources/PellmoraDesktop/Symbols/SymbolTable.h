#pragma once

#include <QString>

#include <span>
#include <string_view>

/// The table from symbol names to the glyphs of the icon set, which are SVG files installed on the system.
namespace Pellmora::SymbolTable {

/// What is done to a glyph where the icon set has none that fits as it is.
enum class Touch { none, enlarged, mirrored, slashed, quarterCharged, threeQuartersCharged };

struct Row {
    std::string_view name;
    std::string_view glyph;
    Touch touch = Touch::none;
};

[[nodiscard]] std::span<const Row> rows();
/// Null for a name that is not known.
[[nodiscard]] const Row* find(QStringView name);
[[nodiscard]] QString glyphPath(const Row& row);

} // namespace Pellmora::SymbolTable
