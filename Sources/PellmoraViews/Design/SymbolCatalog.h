#pragma once

#include <QStringList>

/// The symbols that the user can choose from.
namespace Pellmora::SymbolCatalog {

[[nodiscard]] const QStringList& all();
/// The names that contain the trimmed query in any case, in the order of `all()`.
[[nodiscard]] QStringList matching(const QString& query);

} // namespace Pellmora::SymbolCatalog
