#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QStringList>

class QPainter;

/// The pictures behind symbol names such as "gearshape.fill". Stored files keep the names; SymbolRows.inc says which
/// glyph of the icon set draws each. Every function may be called from any thread.
namespace Pellmora::Symbols {

/// Drawn in the place of a name that is not known.
inline constexpr QStringView fallbackName = u"questionmark.square.dashed";

[[nodiscard]] bool isKnown(QStringView name);
/// `name` if it is known, else `fallback`.
[[nodiscard]] QString knownOr(const QString& name, const QString& fallback);
/// Every known name, sorted.
[[nodiscard]] QStringList allNames();

/// Draws the symbol in the largest square that is centred in `frame`.
void paint(QPainter& painter, QStringView name, const QRectF& frame, const QColor& color);
/// The symbol on a transparent square of `size` points, with `scale` pixels to the point.
[[nodiscard]] QImage image(QStringView name, const QColor& color, qreal size, qreal scale = 1);

} // namespace Pellmora::Symbols
