#include <PellmoraPlatform/StatusItems/StatusItemGlyph.h>

#include <PellmoraDesktop/MenuBar/Painting/IconPainting.h>
#include <PellmoraDesktop/Symbols/Symbols.h>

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

    QList<QImage> images;
    for (int scale = 1; scale <= largestScale; ++scale)
        images.append(Symbols::image(name, Qt::black, side * scale));
    return {
        .icon = imageIcon(std::move(images)), .size = {side, side}, .isTemplate = true, .accessibilityDescription = {}};
}

} // namespace Pellmora::StatusItemGlyph
