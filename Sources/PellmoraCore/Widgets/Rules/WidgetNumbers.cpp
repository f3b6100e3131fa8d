/*
 * Converts between text and numbers. On the way in, each line is trimmed, loses one percent sign
 * and must then be a finite number as a whole. On the way out, whole values print as integers and
 * others with up to two decimals.
 */
#include <PellmoraCore/Widgets/Rules/WidgetNumbers.h>

#include <PellmoraFoundation/Text.h>
#include <PellmoraFoundation/TextLines.h>

#include <charconv>
#include <clocale>
#include <cmath>

namespace Pellmora::WidgetNumbers {

namespace {

/// Every form that C reads, hexadecimal included, whatever the user's locale.
std::optional<double> number(const QString& text)
{
    // Created once and kept for the life of the process.
    static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const QByteArray bytes = text.toUtf8();
    char* end = nullptr;
    const double value = strtod_l(bytes.constData(), &end, plainLocale);
    // Stopping short of the end means trailing characters, so "12 px" is refused, as are "inf" and
    // "nan".
    return !bytes.isEmpty() && end == bytes.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

QList<double> parse(const QString& text)
{
    QList<double> numbers;
    for (const QString& line : Text::lines(text, Qt::SkipEmptyParts)) {
        QString digits = Text::trimmed(line);
        if (digits.endsWith(u'%'))
            digits = Text::trimmed(digits.chopped(1));
        if (const auto value = number(digits))
            numbers.append(*value);
    }
    return numbers;
}

QString text(double value)
{
    // The limit keeps the cast within qint64.
    if (std::round(value) == value && std::abs(value) < wholeLimit)
        return QString::number(static_cast<qint64>(value));

    // Fits the longest double: a sign, 309 digits, the point and two decimals make 313 characters.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 8> buffer;
    const char* end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, 2).ptr;
    QString digits = QString::fromLatin1(buffer.data(), end - buffer.data());
    // 3.001 becomes "3.00" and then "3", while 2.5 becomes "2.50" and then "2.5".
    if (digits.endsWith(u".00"))
        digits.chop(3);
    else if (digits.endsWith(u'0'))
        digits.chop(1);
    return digits;
}

} // namespace Pellmora::WidgetNumbers
