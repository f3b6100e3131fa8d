/*
 * Works out how wide a status item is and paints its image and title as one centred group.
 * Measuring and painting both go through contentOf, which limits the image first and then fits the
 * title into the room that is left, so what is painted matches what was measured.
 */
#include <PellmoraDesktop/MenuBar/Painting/ItemFace.h>

#include <PellmoraDesktop/MenuBar/Painting/BarText.h>
#include <PellmoraDesktop/MenuBar/Painting/IconPainting.h>

#include <QPainter>

namespace Pellmora::ItemFace {

namespace {

constexpr double standardIconWidth = 18;
constexpr double imageTitleGap = 5;

// Together with the spacing, these keep an item below the 400 points from which it would pass for a boundary.
constexpr QSize largestImage{200, 22};
constexpr double widestTitle = 240;

struct Content {
    QSize image{0, 0};
    QString title;
    double titleWidth = 0;

    // The gap counts only between two things that are both there, so a lone image or title is
    // centred exactly.
    [[nodiscard]] double gap() const { return image.width() > 0 && titleWidth > 0 ? imageTitleGap : 0; }
    [[nodiscard]] double width() const { return image.width() + gap() + titleWidth; }
};

/// An item of a fixed length shortens its title rather than cutting off both of its ends.
double roomForTitle(const StatusItem& item, QSize image)
{
    // A negative length is no real width, so the general limit holds. With a length of 100 and an
    // image 18 wide, the title gets 100 - 23 = 77.
    if (item.length() < 0)
        return widestTitle;
    return std::max(item.length() - (image.isEmpty() ? 0 : image.width() + imageTitleGap), 0.0);
}

Content contentOf(const StatusItem& item)
{
    Content content;
    // Shrinks in proportion and never enlarges: 44 by 44 is bounded to 44 by 22 and so becomes 22
    // by 22.
    if (const StatusImage& image = item.image(); !image.isNull() && !image.size.isEmpty())
        content.image = image.size.scaled(image.size.boundedTo(largestImage), Qt::KeepAspectRatio);
    if (!item.title().isEmpty()) {
        content.title = BarText::fitted(item.title(), BarText::font(), roomForTitle(item, content.image));
        content.titleWidth = BarText::width(content.title, BarText::font());
    }
    return content;
}

} // namespace

double width(const StatusItem& item, double spacing)
{
    if (item.length() == StatusItem::squareLength)
        return standardIconWidth + spacing;
    if (item.length() == StatusItem::variableLength)
        return contentOf(item).width() + spacing;
    // A fixed length is the whole width, with no spacing added.
    return item.length();
}

bool isBlank(const StatusItem& item)
{
    return item.image().isNull() && item.title().trimmed().isEmpty();
}

void paint(QPainter& painter, const StatusItem& item, const QRectF& frame, const QColor& ink)
{
    const Content content = contentOf(item);
    // In a frame 100 wide from 0, an image of 18 and a title of 40 make 63 with the gap, so the
    // group starts at 18.5. A leading image puts the title at 41.5; otherwise the title comes
    // first and the image stands at 63.5.
    const double left = frame.center().x() - content.width() / 2;
    const double middle = frame.center().y();
    const bool imageLeads = item.imagePosition() == ImagePosition::leading;

    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    if (!content.image.isEmpty()) {
        const QPointF topLeft(imageLeads ? left : left + content.titleWidth + content.gap(),
                              middle - content.image.height() / 2.0);
        paintIcon(painter, item.image().icon, {topLeft, content.image},
                  item.image().isTemplate ? std::optional(ink) : std::nullopt);
    }
    if (!content.title.isEmpty()) {
        painter.setFont(BarText::font());
        painter.setPen(ink);
        BarText::draw(painter, {imageLeads ? left + content.image.width() + content.gap() : left, middle},
                      content.title);
    }
    painter.restore();
}

} // namespace Pellmora::ItemFace
