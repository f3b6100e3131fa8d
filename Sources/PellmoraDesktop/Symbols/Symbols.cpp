#include <PellmoraDesktop/Symbols/Symbols.h>

#include <PellmoraDesktop/Symbols/SymbolTable.h>

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Pellmora::Symbols {

namespace {

using SymbolTable::Row;
using SymbolTable::Touch;

/// Every glyph is drawn on a square grid of this many units.
constexpr qreal grid = 16;
constexpr QRectF gridFrame(0, 0, grid, grid);
constexpr qreal largestSide = 2048;
constexpr qsizetype cachedBytes = 256 * 1024;

void drawGlyph(QPainter& painter, const Row& row)
{
    QSvgRenderer glyph(SymbolTable::glyphPath(row));
    if (!glyph.isValid()) {
        // Without the icon set, a button must still be something that one can see and click.
        painter.drawRoundedRect(gridFrame.adjusted(2, 2, -2, -2), 3, 3);
        return;
    }
    const qreal overhang = row.touch == Touch::enlarged ? 3 : 0;
    glyph.render(&painter, gridFrame.adjusted(-overhang, -overhang, overhang, overhang));
}

void drawSlash(QPainter& painter)
{
    const QLineF slash(2, 2, grid - 2, grid - 2);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(slash);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(slash);
}

void drawCharge(QPainter& painter, qreal fraction)
{
    painter.fillRect(QRectF(2, 6, 10 * fraction, 4), Qt::black);
}

QImage renderMask(const Row& row, int pixels)
{
    QImage canvas(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels / grid, pixels / grid);
    if (row.touch == Touch::mirrored)
        painter.setTransform(QTransform(-1, 0, 0, 1, grid, 0), true);

    drawGlyph(painter, row);
    switch (row.touch) {
    case Touch::slashed: drawSlash(painter); break;
    case Touch::quarterCharged: drawCharge(painter, 0.25); break;
    case Touch::threeQuartersCharged: drawCharge(painter, 0.75); break;
    case Touch::none:
    case Touch::enlarged:
    case Touch::mirrored: break;
    }
    painter.end();
    return canvas.convertToFormat(QImage::Format_Alpha8);
}

/// A glyph's file is read when it is first drawn at a size. The masks last used are kept, and serve every colour.
QImage mask(const Row& row, int pixels)
{
    static std::mutex mutex;
    static QCache<std::pair<const Row*, int>, QImage> masks(cachedBytes);

    const std::scoped_lock lock(mutex);
    if (const QImage* cached = masks.object({&row, pixels}))
        return *cached;
    QImage rendered = renderMask(row, pixels);
    masks.insert({&row, pixels}, new QImage(rendered), rendered.sizeInBytes());
    return rendered;
}

} // namespace

bool isKnown(QStringView name)
{
    return SymbolTable::find(name) != nullptr;
}

QString knownOr(const QString& name, const QString& fallback)
{
    return isKnown(name) ? name : fallback;
}

QStringList allNames()
{
    QStringList names;
    for (const Row& row : SymbolTable::rows())
        names.append(QString::fromLatin1(row.name));
    names.sort();
    return names;
}

void paint(QPainter& painter, QStringView name, const QRectF& frame, const QColor& color)
{
    const QTransform toDevice = painter.deviceTransform();
    const qreal scale = std::hypot(toDevice.m11(), toDevice.m12());
    const qreal side = std::min(frame.width(), frame.height());
    const QImage picture = image(name, color, side, scale);
    if (picture.isNull())
        return;

    QRectF target(0, 0, side, side);
    target.moveCenter(frame.center());
    if (toDevice.type() <= QTransform::TxScale) {
        // On whole pixels the picture is copied as it is, and stays crisp.
        const QRectF exact = toDevice.mapRect(target);
        target = toDevice.inverted().mapRect(QRectF(exact.topLeft().toPoint(), exact.size().toSize()));
    }

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
}

QImage image(QStringView name, const QColor& color, qreal size, qreal scale)
{
    if (!(size > 0 && scale > 0))
        return {};
    const int pixels = qRound(std::clamp(size * scale, 1.0, largestSide));
    const Row* row = SymbolTable::find(name);

    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(color);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask(row ? *row : *SymbolTable::find(fallbackName), pixels));
    painter.end();
    picture.setDevicePixelRatio(scale);
    return picture;
}

} // namespace Pellmora::Symbols
