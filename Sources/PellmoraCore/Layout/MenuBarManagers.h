#pragma once

#include <QString>

/// Recognises other programs that rearrange the menu bar, since two of them would undo each other's moves.
namespace Pellmora::MenuBarManagers {

[[nodiscard]] bool isManager(const QString& bundleIdentifier);

/// Whether an item is such a program's section divider: one whose title has neither a letter nor a number.
[[nodiscard]] bool isSectionControl(const QString& bundleIdentifier, const QString& title);

} // namespace Pellmora::MenuBarManagers
