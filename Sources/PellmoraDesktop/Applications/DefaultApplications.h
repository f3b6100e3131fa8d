#pragma once

#include <QString>

#include <optional>

namespace Pellmora {

class InstalledApplications;

namespace DefaultApplications {

/// The identifier of the installed application that opens files of the type by default: the first installed one that
/// the user's or the system's association lists make the default, else one they associate with the type, else one
/// whose entry names the type itself. A handler of a broader type (a text editor for calendar files) doesn't count.
/// None when no installed application opens the type.
[[nodiscard]] std::optional<QString> forType(const QString& mimeType, const InstalledApplications& installed);

} // namespace DefaultApplications
} // namespace Pellmora
