#include <PellmoraDesktop/MenuBar/Painting/BarText.h>

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace Pellmora::BarText {

namespace {

constexpr int pixelSize = 13;

/// More than any line of the bar can hold. Shaping all of a text that another program chose could take seconds.
constexpr qsizetype longestLine = 256;

QFont fontOfWeight(QFont::Weight weight)
{
    QFont font;
    font.setFamilies({QStringLiteral("Inter"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // Text is as wide at one scale as at another, and has no coloured fringes on a translucent ground.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

QFont font()
{
    return fontOfWeight(QFont::Medium);
}

QFont boldFont()
{
    return fontOfWeight(QFont::Bold);
}

QFont menuFont()
{
    return fontOfWeight(QFont::Normal);
}

double width(const QString& line, const QFont& font)
{
    return line.isEmpty() ? 0 : std::ceil(QFontMetricsF(font).horizontalAdvance(line));
}

QString fitted(const QString& text, const QFont& font, double maximumWidth)
{
    QString line = text.left(longestLine);
    for (QChar& character : line) {
        if (character.isSpace())
            character = u' ';
    }
    return width(line, font) <= maximumWidth ? line
                                             : QFontMetricsF(font).elidedText(line, Qt::ElideRight, maximumWidth);
}

void draw(QPainter& painter, QPointF middleLeft, const QString& line)
{
    const double scale = painter.device()->devicePixelRatio();
    const double baseline = middleLeft.y() + QFontMetricsF(painter.font()).capHeight() / 2;
    painter.drawText(QPointF(std::round(middleLeft.x() * scale), std::round(baseline * scale)) / scale, line);
}

} // namespace Pellmora::BarText
