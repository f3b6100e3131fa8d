#pragma once

#include <QHash>
#include <QString>

#include <optional>

/// Fills "{input}" and "{name of a variable}" in scripts, targets and notices.
namespace Pellmora::WidgetTemplate {

inline constexpr QLatin1StringView inputName{"input"};

/// Unknown names and the shell's "${…}" stay as they are. What is inserted is never scanned again.
[[nodiscard]] QString fill(QStringView pattern, const std::optional<QString>& input,
                           const QHash<QString, QString>& variables);

} // namespace Pellmora::WidgetTemplate
