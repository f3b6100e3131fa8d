/*
 * Draws capsule images for spacers and groups and reuses those already drawn. The overload for an
 * item settles its text and symbol, then calls the other one, which settles the colours and draws
 * only when the cache has no match.
 */
#include <PellmoraApp/Layout/Strips/PalettePill.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Symbols/Symbols.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/Kit.h>

#include <QGuiApplication>
#include <QPainter>
#include <QtMath>

namespace Pellmora {

namespace {

constexpr int fontSize = 12;
constexpr int symbolSize = 13;
constexpr int symbolGap = 4;
constexpr int sideRoom = 10;
constexpr QColor spacerFill{52, 199, 89, 128};
constexpr QColor groupFill{0, 199, 190, 128};

QImage drawPill(const QColor& fill, const QString& text, const QString& symbol, const QColor& ink)
{
    const QFont font = Kit::font(fontSize, QFont::Medium);
    const bool hasSymbol = Symbols::isKnown(symbol);
    // With a symbol and text the text starts at 10 + 13 + 4 = 27. A symbol alone needs no gap and
    // gives 23, and text alone starts at 10.
    const int textStart = sideRoom + (hasSymbol ? symbolSize + (text.isEmpty() ? 0 : symbolGap) : 0);
    const int width = qCeil(textStart + QFontMetricsF(font).horizontalAdvance(text) + sideRoom);
    // Never narrower than it is high, so the round ends, each of radius 11, always fit.
    const QRectF frame(0, 0, std::max(width, PalettePill::height), PalettePill::height);

    const qreal scale = qGuiApp->devicePixelRatio();
    // The image is sized in device pixels, while the painter keeps to logical units through the
    // ratio set next.
    QImage image((frame.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
    if (hasSymbol)
        Symbols::paint(painter, symbol, QRectF(sideRoom, 0, symbolSize, frame.height()), ink);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(frame.adjusted(textStart, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, text);
    return image;
}

} // namespace

QImage PalettePill::image(PaletteItem::Kind kind, const QString& text, const QString& symbol, bool darkContent) const
{
    const QColor fill = kind == PaletteItem::Kind::spacer ? spacerFill : groupFill;
    const QColor ink = darkContent ? Qt::black : Qt::white;
    // `name()` leaves out the alpha, which does no harm as the two fills already differ in red,
    // green and blue.
    const QString key = QStringList{fill.name(), ink.name(), symbol, text}.join(u'|');
    if (!m_cache.contains(key)) {
        // Every keystroke in a group's title makes a new pill.
        if (m_cache.size() >= cacheLimit)
            m_cache.clear();
        // The 65th different pill finds 64 entries, empties the cache and becomes its sole entry.
        m_cache.insert(key, drawPill(fill, text, symbol, ink));
    }
    return m_cache.value(key);
}

QImage PalettePill::image(const PaletteItem& item, bool darkContent) const
{
    const PaletteGroup* group = item.group();
    if (!group)
        return image(item.kind(), L10n::translate(u"间隔符"_s), {}, darkContent);
    // An unknown symbol is replaced by the default here, since the other overload would simply
    // leave it out.
    const QString symbol = Symbols::knownOr(group->symbol, PaletteGroup::defaultSymbol.toString());
    return image(item.kind(), group->title, symbol, darkContent);
}

} // namespace Pellmora
