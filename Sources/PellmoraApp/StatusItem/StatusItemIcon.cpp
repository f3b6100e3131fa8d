/*
 * Draws the status icon from a state and a style, and separately turns a chosen picture into PNG
 * bytes. For an icon, make runs render once for each of three scales, and render lays down the
 * artwork, fades it when paused and puts a badge on top for a state other than normal. The painter
 * is scaled, so the geometry is in points on a square of 18. Fading and cutting rely on
 * composition modes that act on what is already painted, so the order of the steps matters.
 * storableImage shares the blank canvas with that path but knows nothing of states.
 */
#include <PellmoraApp/StatusItem/StatusItemIcon.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/MenuBar/Painting/IconPainting.h>
#include <PellmoraFoundation/Literals.h>

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

namespace Pellmora::StatusItemIcon {

namespace {

constexpr int side = 18;
constexpr QRectF canvasFrame(0, 0, side, side);
constexpr int storedScale = 2;
// 16 of the 18 points, which leaves a border of 1 point around a stored picture that fills this
// size.
constexpr int largestArtwork = 16;

constexpr qreal pausedOpacity = 0.5;
// With a radius of 4 the badge spans 10 to 18 on both axes and just touches the right and bottom
// edges. The clearance starts at 9 and runs past the canvas, where it is clipped.
constexpr QPointF badgeCentre(14, 14);
constexpr qreal badgeRadius = 4;
constexpr qreal badgeClearance = 1;

/// SVG on a grid of 18. Shapes are outlined, unless they ask to be filled.
const char* drawing(MenuBarIconStyle style)
{
    using enum MenuBarIconStyle;
    // ellipsis and custom leave the switch for the three dots at the end, which is how custom
    // without an image comes to look like the default.
    switch (style) {
    case waistcoat:
        return R"(<path fill="#000" stroke="none" fill-rule="evenodd" d="M6.3 1.5 9 8l2.7-6.5 2.1.6c-.2 2.8.3 4.5 1.7 5.6v7.1
                  L11 17l-2-2.2L7 17l-4.5-2.2V7.7C3.9 6.6 4.4 4.9 4.2 2.1z
                  M9 9.2a.8.8 0 1 0 .01 0zM9 11.7a.8.8 0 1 0 .01 0z"/>)";
    case morae:
        return R"(<rect x="0.75" y="3.75" width="16.5" height="10.5" rx="5.25"/><path d="M7.5 6.8 5.2 9l2.3 2.2"/>
                  <circle cx="12" cy="9" r="1" fill="#000"/>)";
    case bowtie:
        return R"(<g fill="#000"><path d="M1.8 5l3.7 2.7v2.6L1.8 13zM16.2 5l-3.7 2.7v2.6l3.7 2.7z"/>
                  <rect x="7" y="6.8" width="4" height="4.4" rx="1.2" stroke="none"/></g>)";
    case glasses:
        return R"(<circle cx="4.3" cy="10.5" r="3.1"/><circle cx="13.7" cy="10.5" r="3.1"/>
                  <path d="M7.4 10q1.6-1.5 3.2 0M1.3 9.5l1.5-4.3q.4-.9 1.5-.9M16.7 9.5l-1.5-4.3q-.4-.9-1.5-.9"/>)";
    case star:
        return R"(<path fill="#000" d="M9 2.5l1.9 4.3 4.7.5-3.5 3.2 1 4.6L9 12.7l-4.1 2.4 1-4.6-3.5-3.2 4.7-.5z"/>)";
    case box: return R"(<rect x="2.75" y="2.75" width="12.5" height="12.5" rx="3.2"/>)";
    case lines: return R"(<path stroke-width="2" d="M3 4h12M3 9h12M3 14h12"/>)";
    case dot: return R"(<circle cx="9" cy="9" r="4" fill="#000" stroke="none"/>)";
    case chevron: return R"(<path stroke-width="2" d="M11 3.5 5.5 9l5.5 5.5"/>)";
    case ellipsis:
    case custom: break;
    }
    return R"(<g fill="#000" stroke="none"><circle cx="3" cy="9" r="1.9"/><circle cx="9" cy="9" r="1.9"/>
              <circle cx="15" cy="9" r="1.9"/></g>)";
}

QByteArray document(MenuBarIconStyle style)
{
    // The group sets outline, width and round ends for whatever drawing returns. A shape overrides
    // them with its own fill, stroke or stroke-width.
    return R"(<svg viewBox="0 0 18 18"><g fill="none" stroke="#000" stroke-width="1.5" stroke-linecap="round"
              stroke-linejoin="round">)"
           + QByteArray(drawing(style)) + "</g></svg>";
}

/// The small drawings step out of a badge's way; the others can spare their corner.
QRectF drawingFrame(StatusIconState state, MenuBarIconStyle style)
{
    // Dots of radius 1.9 at y 9 would reach down to 10.9, into the cleared circle that begins at
    // 9. Raised by 3 they end at 7.9.
    if (state != StatusIconState::normal && style == MenuBarIconStyle::ellipsis)
        return canvasFrame.translated(0, -3);
    // The cleared circle has radius 5 and the dot 4, so their centres must be at least 9 apart.
    // From (9, 9) to (14, 14) is about 7.1; from (7, 7) it is about 9.9.
    if (state != StatusIconState::normal && style == MenuBarIconStyle::dot)
        return canvasFrame.translated(-2, -2);
    return canvasFrame;
}

QImage blankCanvas(int scale)
{
    // A new QImage holds undefined pixels, hence the fill. The alpha channel is what the fading
    // and clearing work on.
    QImage canvas(side * scale, side * scale, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

void drawMark(QPainter& painter, StatusIconState state, const QColor& color)
{
    // The translation is not undone, so nothing that expects canvas coordinates may be painted
    // after the mark.
    painter.translate(badgeCentre);
    painter.setBrush(color);
    if (state == StatusIconState::paused) {
        // Two bars of 1.25 with a gap of 1.5 between them, together 4 wide and centred on the
        // badge.
        painter.drawRect(QRectF(-2, -2, 1.25, 4));
        painter.drawRect(QRectF(0.75, -2, 1.25, 4));
    } else {
        painter.drawRoundedRect(QRectF(-0.75, -2.8, 1.5, 3.5), 0.6, 0.6);
        painter.drawEllipse(QPointF(0, 2.1), 0.85, 0.85);
    }
}

/// A template has only its shape to show a mark with, so there the mark is cut out of the badge.
void drawBadge(QPainter& painter, StatusIconState state, bool isTemplate)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(state == StatusIconState::attention ? QColor(0xf58a00) : QColor(0x6e6e73));
    // Clearing a circle one point wider than the badge leaves a transparent ring, so that the
    // badge stands apart from artwork of the same colour.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawEllipse(badgeCentre, badgeRadius + badgeClearance, badgeRadius + badgeClearance);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawEllipse(badgeCentre, badgeRadius, badgeRadius);
    if (isTemplate)
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
    drawMark(painter, state, Qt::white);
}

QImage render(StatusIconState state, MenuBarIconStyle style, const QImage& custom, int scale)
{
    QImage canvas = blankCanvas(scale);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    if (custom.isNull())
        QSvgRenderer(document(style)).render(&painter, drawingFrame(state, style));
    else
        painter.drawImage(canvasFrame, custom);

    // DestinationIn multiplies the alpha already on the canvas by 0.5. It has to come before the
    // badge, which would otherwise fade as well.
    if (state == StatusIconState::paused) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(canvasFrame, QColor::fromRgbF(0, 0, 0, pausedOpacity));
    }
    if (state != StatusIconState::normal)
        drawBadge(painter, state, custom.isNull());
    return canvas;
}

QString description(StatusIconState state)
{
    switch (state) {
    case StatusIconState::paused: return L10n::translate(u"Pellmora，已暂停"_s);
    case StatusIconState::attention: return L10n::translate(u"Pellmora，需要处理"_s);
    case StatusIconState::normal: break;
    }
    return u"Pellmora"_s;
}

} // namespace

StatusImage make(StatusIconState state, MenuBarIconStyle style, const QImage& custom)
{
    // An image passed along with another style is dropped here. From then on a null image means
    // both "draw the SVG" and "this is a template".
    const QImage used = style == MenuBarIconStyle::custom ? custom : QImage();
    QList<QImage> images;
    for (const int scale : {1, 2, 3})
        images.append(render(state, style, used, scale));
    return {.icon = imageIcon(std::move(images)),
            .size = {side, side},
            .isTemplate = used.isNull(),
            .accessibilityDescription = description(state)};
}

std::optional<QByteArray> storableImage(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;

    // Measured in points, so a picture of 64 by 32 pixels at ratio 2 counts as 32 by 16. It
    // shrinks by 0.5 and takes 32 by 16 pixels of the 36 by 36, placed at (2, 10). The lower bound
    // of one pixel keeps a very long, thin picture from rounding to nothing.
    const QSizeF points = image.deviceIndependentSize();
    const qreal shrink = std::min(1.0, largestArtwork / std::max(points.width(), points.height()));
    const QSize pixels = (points * shrink * storedScale).toSize().expandedTo({1, 1});

    QImage canvas = blankCanvas(storedScale);
    const QSize room = (canvas.size() - pixels) / 2;
    // The painter is a temporary, so it has finished with the canvas before the canvas is saved.
    QPainter(&canvas).drawImage(QRect({room.width(), room.height()}, pixels),
                                image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QBuffer file;
    if (!canvas.save(&file, "PNG"))
        return std::nullopt;
    return file.data();
}

} // namespace Pellmora::StatusItemIcon
