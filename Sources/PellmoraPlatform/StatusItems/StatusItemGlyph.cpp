#include <PellmoraPlatform/StatusItems/StatusItemGlyph.h>

#include <PellmoraDesktop/Symbols/Symbols.h>

#include <QPixmap>

namespace Pellmora::StatusItemGlyph {

namespace {

/// The square of a symbol that goes with 15-point text. The glyphs are drawn on a grid of 16, where they are sharpest.
constexpr int side = 16;
constexpr int largestScale = 3;

} // namespace

StatusImage menuBarSymbol(const QString& name)
{
    if (!Symbols::isKnown(name))
        return {};

    QIcon icon;
    for (int scale = 1; scale <= largestScale; ++scale)
        icon.addPixmap(QPixmap::fromImage(Symbols::image(name, Qt::black, side * scale)));
    return {.icon = icon, .size = {side, side}, .isTemplate = true, .accessibilityDescription = {}};
}

} // namespace Pellmora::StatusItemGlyph
