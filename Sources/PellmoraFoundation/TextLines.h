#pragma once

#include <QStringList>

namespace Pellmora::Text {

/// The pieces between line breaks of any kind. A carriage return and a line feed together are one break.
[[nodiscard]] QStringList lines(const QString& text, Qt::SplitBehavior emptyLines);

} // namespace Pellmora::Text
