#pragma once

#include <QFont>

class QPainter;

/// The type of the bar and its menus.
namespace Pellmora::BarText {

[[nodiscard]] QFont font();
[[nodiscard]] QFont boldFont();
[[nodiscard]] QFont menuFont();

/// In whole points, so that whatever follows stays on the pixel grid.
[[nodiscard]] double width(const QString& line, const QFont& font);

/// Any text, however long, as one line that is at most `maximumWidth` wide.
[[nodiscard]] QString fitted(const QString& text, const QFont& font, double maximumWidth);

/// Draws with the painter's font and pen. The capitals are centred on `middleLeft`, so that the baseline does not
/// depend on which fonts the characters come from.
void draw(QPainter& painter, QPointF middleLeft, const QString& line);

} // namespace Pellmora::BarText
