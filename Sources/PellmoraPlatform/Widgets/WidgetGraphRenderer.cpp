#include <PellmoraPlatform/Widgets/WidgetGraphRenderer.h>

#include <PellmoraDesktop/MenuBar/Painting/BarText.h>

#include <QIconEngine>
#include <QPainter>

#include <span>

namespace Pellmora::WidgetGraphRenderer {

namespace {

constexpr int labelFontSize = 9;
constexpr double labelGap = 3;
constexpr double strokeWidth = 1.5;
constexpr double thinnestBar = 0.5;
constexpr float laterSliceAlpha = 0.6F;

/// A line in use, with its values as they are drawn.
struct Trace {
    GraphSettings::Line look;
    QList<double> values;
};

struct Plot {
    QRectF area;
    WidgetSeries::Range range;
    double dataPoints;
    QList<Trace> traces;

    [[nodiscard]] double y(double value) const { return area.bottom() - range.level(value) * area.height(); }
    [[nodiscard]] double traceCount() const { return static_cast<double>(traces.size()); }
};

std::span<const GraphSettings::Line> activeLines(const GraphSettings& settings)
{
    return std::span(settings.lines).first(static_cast<std::size_t>(settings.lineCount.value()));
}

QRectF inset(const QRectF& rectangle, double amount)
{
    return rectangle.adjusted(amount, amount, -amount, -amount);
}

QColor colorOrBlack(const std::optional<WidgetColor>& color)
{
    if (!color)
        return Qt::black;
    const auto unit = [](double component) { return static_cast<float>(clampedTo<double, 0, 1>(component)); };
    return QColor::fromRgbF(unit(color->red), unit(color->green), unit(color->blue), unit(color->alpha));
}

QColor barColor(const Trace& trace)
{
    return colorOrBlack(trace.look.fill ? trace.look.fill : trace.look.color);
}

void fillWith(QPainter& painter, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
}

void strokeWith(QPainter& painter, const QColor& color, double width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

/// Gives what is left of `area`.
QRectF drawLabel(QPainter& painter, const GraphSettings& settings, const QRectF& bounds, const QRectF& area)
{
    QFont font = BarText::font();
    font.setPixelSize(labelFontSize);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QSizeF size = QFontMetricsF(font).size(Qt::TextSingleLine, settings.label);
    const auto drawAligned = [&](Qt::Alignment alignment) {
        painter.drawText(bounds.adjusted(1, 0, -1, 0), alignment.toInt() | Qt::TextSingleLine | Qt::TextDontClip,
                         settings.label);
    };

    switch (settings.labelPosition) {
    case GraphSettings::LabelPosition::left:
        drawAligned(Qt::AlignLeft | Qt::AlignVCenter);
        return area.adjusted(size.width() + labelGap, 0, 0, 0);
    case GraphSettings::LabelPosition::bottom:
        drawAligned(Qt::AlignHCenter | Qt::AlignBottom);
        return area.adjusted(0, 0, 0, 1 - size.height());
    case GraphSettings::LabelPosition::right:
        drawAligned(Qt::AlignRight | Qt::AlignVCenter);
        return area.adjusted(0, 0, -size.width() - labelGap, 0);
    }
    std::unreachable();
}

/// Gives what is left of `area`.
QRectF drawBorder(QPainter& painter, double cornerRadius, const QRectF& area)
{
    strokeWith(painter, Qt::black, 1);
    painter.drawRoundedRect(inset(area, 0.5), cornerRadius, cornerRadius);
    return inset(area, 2);
}

/// The newest value sits on the right edge.
void drawLines(QPainter& painter, const Plot& plot)
{
    const double step = plot.area.width() / (plot.dataPoints - 1);
    for (const auto& [look, values] : plot.traces) {
        if (values.size() < 2)
            continue;
        QPolygonF points;
        for (qsizetype age = values.size(); const double value : values)
            points << QPointF(plot.area.right() - step * static_cast<double>(--age), plot.y(value));
        if (look.fill) {
            fillWith(painter, colorOrBlack(look.fill));
            painter.drawPolygon(QPolygonF(points)
                                << plot.area.bottomRight() << QPointF(points.first().x(), plot.area.bottom()));
        }
        strokeWith(painter, colorOrBlack(look.color), strokeWidth);
        painter.drawPolyline(points);
    }
}

/// Each moment has a slot, in which the lines stand side by side.
void drawVerticalBars(QPainter& painter, const Plot& plot)
{
    const double slot = plot.area.width() / plot.dataPoints;
    const double barWidth = std::max((slot - 1) / plot.traceCount(), thinnestBar);
    double indent = 0;
    for (const Trace& trace : plot.traces) {
        double left = plot.area.right() - slot * static_cast<double>(trace.values.size()) + indent;
        for (const double value : trace.values) {
            painter.fillRect(QRectF(QPointF(left, plot.y(value)), QPointF(left + barWidth, plot.area.bottom())),
                             barColor(trace));
            left += slot;
        }
        indent += barWidth;
    }
}

void drawHorizontalBars(QPainter& painter, const Plot& plot)
{
    const double rowHeight = plot.area.height() / plot.traceCount();
    double top = plot.area.top();
    for (const Trace& trace : plot.traces) {
        if (!trace.values.isEmpty()) {
            const double length = plot.range.level(trace.values.last()) * plot.area.width();
            fillWith(painter, barColor(trace));
            painter.drawRoundedRect(QRectF(plot.area.left(), top + 0.5, length, rowHeight - 1), 1, 1);
        }
        top += rowHeight;
    }
}

/// Each line's part of the circle: for a single line its level in the range, for several its share of their sum.
QList<double> pieShares(const Plot& plot)
{
    QList<double> values;
    for (const Trace& trace : plot.traces)
        values.append(trace.values.isEmpty() ? 0 : std::max(trace.values.last(), 0.0));
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    for (double& value : values) {
        if (value > 0)
            value = values.size() == 1 ? plot.range.level(value) : value / total;
    }
    return values;
}

void drawPie(QPainter& painter, const Plot& plot)
{
    const double side = std::min(plot.area.width(), plot.area.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(plot.area.center());
    strokeWith(painter, colorOrBlack(plot.traces.first().look.color), 1);
    painter.drawEllipse(inset(square, 0.5));

    // Qt counts sixteenths of a degree, anticlockwise from three o'clock.
    constexpr int fullTurn = 360 * 16;
    int start = fullTurn / 4;
    const QList<double> shares = pieShares(plot);
    for (qsizetype index = 0; index < shares.size(); ++index) {
        QColor color = barColor(plot.traces[index]);
        color.setAlphaF(index == 0 ? 1 : laterSliceAlpha);
        fillWith(painter, color);
        const int sweep = qRound(shares[index] * fullTurn);
        painter.drawPie(square, start, -sweep);
        start -= sweep;
    }
}

Plot plotOf(const GraphSettings& settings, const WidgetSeries& series, const QRectF& area)
{
    Plot plot{area, series.range(settings), static_cast<double>(settings.dataPoints), {}};
    for (const GraphSettings::Line& look : activeLines(settings)) {
        QList<double> values = series.lines.value(plot.traces.size());
        if (look.inverted) {
            for (double& value : values)
                value = plot.range.high - (value - plot.range.low);
        }
        plot.traces.append({look, values});
    }
    return plot;
}

void draw(QPainter& painter, const GraphSettings& settings, const WidgetSeries& series, const QRectF& bounds)
{
    QRectF area = inset(bounds, 1);
    if (!settings.label.isEmpty())
        area = drawLabel(painter, settings, bounds, area);
    if (settings.bordered)
        area = drawBorder(painter, settings.cornerRadius, area);
    if (area.width() <= 1 || area.height() <= 1)
        return;

    const Plot plot = plotOf(settings, series, area);
    switch (settings.style) {
    case GraphSettings::Style::line: return drawLines(painter, plot);
    case GraphSettings::Style::verticalBars: return drawVerticalBars(painter, plot);
    case GraphSettings::Style::horizontalBars: return drawHorizontalBars(painter, plot);
    case GraphSettings::Style::pie: return drawPie(painter, plot);
    }
}

QSize sizeOf(const GraphSettings& settings)
{
    return {static_cast<int>(settings.width), height};
}

/// Draws the chart anew at whatever size is asked for.
class ChartIcon final : public QIconEngine {
public:
    ChartIcon(GraphSettings settings, WidgetSeries series)
        : m_settings(std::move(settings))
        , m_series(std::move(series))
    {
    }

    [[nodiscard]] QIconEngine* clone() const override { return new ChartIcon(m_settings, m_series); }

    void paint(QPainter* painter, const QRect& frame, QIcon::Mode, QIcon::State) override
    {
        const QRectF bounds({}, sizeOf(m_settings));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(frame.topLeft());
        painter->scale(frame.width() / bounds.width(), frame.height() / bounds.height());
        draw(*painter, m_settings, m_series, bounds);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        painter.end();
        return picture;
    }

private:
    GraphSettings m_settings;
    WidgetSeries m_series;
};

} // namespace

StatusImage image(const GraphSettings& settings, const WidgetSeries& series)
{
    const auto isColoured = [](const GraphSettings::Line& line) { return line.color || line.fill; };
    return {.icon = QIcon(new ChartIcon(settings, series)),
            .size = sizeOf(settings),
            .isTemplate = std::ranges::none_of(activeLines(settings), isColoured),
            .accessibilityDescription = {}};
}

} // namespace Pellmora::WidgetGraphRenderer
