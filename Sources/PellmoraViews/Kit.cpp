/*
 * Gives QML static helpers for fonts, translation, springs, icons, symbols and times of day.
 * Several only pass a call on; the springs are worked out here. springDuration() and springCurve()
 * both take their time scale from Spring::timeToRest(), so an animation follows one spring only if
 * both get the same damping.
 */
#include <PellmoraViews/Kit.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/Design/ApplicationIcon.h>
#include <PellmoraViews/Design/SymbolCatalog.h>

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace Pellmora {

namespace {

QFont makeFont(const QString& family, int size, int weight)
{
    // Named, since the system's fallback for Chinese may be the Japanese cut of the same typeface.
    QFont font(QStringList{family, u"Noto Sans CJK SC"_s});
    // Qt rejects a pixel size of zero or less, so such sizes become 1.
    font.setPixelSize(std::max(size, 1));
    font.setWeight(QFont::Weight(weight));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// A unit spring let go from 0 towards 1. Time is in radians of its undamped swing.
class Spring {
public:
    // Below 1, frequency() stays above zero, and point() and tangent() divide by it. A damping of
    // 1 therefore counts as 0.999.
    explicit Spring(qreal damping)
        : m_damping(std::clamp(damping, 0.35, 0.999))
    {
    }

    [[nodiscard]] qreal timeToRest() const { return decayAtRest / m_damping; }

    [[nodiscard]] QPointF point(qreal time) const
    {
        const qreal swing = std::cos(frequency() * time) + m_damping / frequency() * std::sin(frequency() * time);
        return {time / timeToRest(), 1 - std::exp(-m_damping * time) * swing};
    }

    [[nodiscard]] QPointF tangent(qreal time) const
    {
        // The derivative of point() by time. The cosine terms cancel, and at time 0 the slope is
        // flat.
        return {1 / timeToRest(), std::exp(-m_damping * time) * std::sin(frequency() * time) / frequency()};
    }

private:
    /// By e to the minus this, no pixel moves any more.
    static constexpr qreal decayAtRest = 8;

    [[nodiscard]] qreal frequency() const { return std::sqrt(1 - m_damping * m_damping); }

    qreal m_damping;
};

} // namespace

QFont Kit::font(int size, int weight)
{
    return makeFont(u"Inter"_s, size, weight);
}

QFont Kit::monospacedFont(int size)
{
    return makeFont(u"DejaVu Sans Mono"_s, size, QFont::Normal);
}

QString Kit::translate(const QString& text)
{
    return L10n::translate(text);
}

QString Kit::fill(const QString& pattern, const QStringList& arguments)
{
    return L10n::fillList(pattern, arguments);
}

int Kit::springDuration(qreal response, qreal damping)
{
    // One undamped swing takes 2 pi of the spring's time and `response` seconds. With 0.5 and 0.8,
    // the rest comes at 8 / 0.8 = 10, which gives 796 ms.
    return qRound(1000 * response * Spring(damping).timeToRest() / (2 * std::numbers::pi));
}

QEasingCurve Kit::springCurve(qreal damping)
{
    // No more: with an eleventh, Qt 6.4 writes past the end of an array.
    constexpr int segments = 10;
    const Spring spring(damping);
    const qreal step = spring.timeToRest() / segments;

    QEasingCurve curve(QEasingCurve::BezierSpline);
    for (int segment = 1; segment <= segments; ++segment) {
        const qreal start = (segment - 1) * step;
        const qreal end = segment * step;
        // The spring is still a trace away from 1 at rest, but the easing curve has to end at
        // exactly (1, 1).
        const QPointF endPoint = segment == segments ? QPointF(1, 1) : spring.point(end);
        // Control points a third of a step along the tangents give neighbouring segments the same
        // slope where they meet.
        curve.addCubicBezierSegment(spring.point(start) + spring.tangent(start) * step / 3,
                                    endPoint - spring.tangent(end) * step / 3, endPoint);
    }
    return curve;
}

QImage Kit::applicationIcon(int pixels)
{
    return Pellmora::applicationIcon(pixels);
}

QStringList Kit::symbolsMatching(const QString& query)
{
    return SymbolCatalog::matching(query);
}

int Kit::minutesOfDay(const QString& text)
{
    // The separator is optional and the hour may give back a digit: "130" fails as 13 and 0, then
    // matches as 1:30, which is 90. "24" does not match.
    static const QRegularExpression time(uR"(^\s*([01]?\d|2[0-3])(?:[:.\x{ff1a}]?([0-5]\d))?\s*$)"_s);
    const QRegularExpressionMatch match = time.match(text);
    // Without minutes the second capture is empty and counts as 0, so "9" gives 540.
    return match.hasMatch() ? match.captured(1).toInt() * 60 + match.captured(2).toInt() : -1;
}

} // namespace Pellmora

#include "moc_Kit.cpp"
