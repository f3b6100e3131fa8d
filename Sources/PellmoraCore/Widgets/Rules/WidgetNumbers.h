#pragma once

#include <QList>
#include <QString>

/// Numbers as they travel through a widget in text.
namespace Pellmora::WidgetNumbers {

/// Below this magnitude a number can count as whole.
inline constexpr double wholeLimit = 1e15;

/// One number from each line, which may end in a percent sign. Other lines are skipped.
[[nodiscard]] QList<double> parse(const QString& text);
/// With at most two decimals, and no zeros after the last one that counts.
[[nodiscard]] QString text(double value);

} // namespace Pellmora::WidgetNumbers
