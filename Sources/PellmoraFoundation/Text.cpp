/*
 * Cuts text by user-perceived characters, folds it for searching, orders it naturally, and
 * converts numbers and UUIDs strictly. The character functions share one list of boundary offsets
 * taken from ICU. The break iterator and the collator are kept per thread, so a thread opens them
 * once and reuses them.
 */
#include <PellmoraFoundation/Text.h>

#include <PellmoraFoundation/Error.h>

#include <QLocale>

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>

#include <charconv>
#include <cmath>
#include <vector>

namespace Pellmora::Text {
namespace {

void check(UErrorCode status)
{
    if (U_FAILURE(status))
        throw Error(u"Unicode data is unavailable: %1"_s.arg(QLatin1StringView(u_errorName(status))));
}

int32_t length(QStringView text)
{
    return static_cast<int32_t>(text.size());
}

/// Where each character begins, and the end of the text.
std::vector<qsizetype> boundaries(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    thread_local const icu::LocalUBreakIteratorPointer iterator(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    ubrk_setText(iterator.getAlias(), text.utf16(), length(text), &status);
    // ICU calls do nothing when handed a failed status, so one check covers the calls above.
    check(status);

    // There is one offset more than there are characters. An "e" with a combining accent followed
    // by "x" gives 0, 2, 3, and empty text gives 0 alone.
    std::vector<qsizetype> offsets;
    for (auto at = ubrk_first(iterator.getAlias()); at != UBRK_DONE; at = ubrk_next(iterator.getAlias()))
        offsets.push_back(at);
    return offsets;
}

icu::LocalUCollatorPointer makeNaturalCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUCollatorPointer collator(ucol_open(QLocale().name().toLatin1().constData(), &status));
    ucol_setAttribute(collator.getAlias(), UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
    check(status);
    return collator;
}

template <typename Number>
std::optional<Number> parse(QStringView text)
{
    // `from_chars` takes no leading plus, so one is dropped. "+-5" stays whole and fails instead
    // of being read as -5.
    if (text.startsWith(u'+') && !text.startsWith(u"+-"))
        text = text.sliced(1);
    const QByteArray bytes = text.toUtf8();
    Number value{};
    const auto [end, error] = std::from_chars(bytes.begin(), bytes.end(), value);
    // The whole text must have been consumed: "12 " stops at the space and gives nothing.
    return error == std::errc{} && end == bytes.end() ? std::optional(value) : std::nullopt;
}

} // namespace

QStringList characters(QStringView text)
{
    const auto offsets = boundaries(text);
    QStringList characters;
    for (std::size_t index = 1; index < offsets.size(); ++index)
        characters.append(text.first(offsets[index]).sliced(offsets[index - 1]).toString());
    return characters;
}

qsizetype characterCount(QStringView text)
{
    return std::ssize(boundaries(text)) - 1;
}

QString prefix(QStringView text, qsizetype count)
{
    // A character takes at least one code unit, so text this short needs no cut and no search for
    // boundaries.
    if (text.size() <= count)
        return text.toString();
    const auto offsets = boundaries(text);
    // A negative count gives empty text, and one past the last character gives the whole.
    return text.first(offsets[std::clamp<qsizetype>(count, 0, std::ssize(offsets) - 1)]).toString();
}

QString suffix(QStringView text, qsizetype count)
{
    if (text.size() <= count)
        return text.toString();
    const auto offsets = boundaries(text);
    // Counts from the end: with offsets 0, 2, 3, a count of 1 picks 2, where the last character
    // begins.
    return text.sliced(offsets.rbegin()[std::clamp<qsizetype>(count, 0, std::ssize(offsets) - 1)]).toString();
}

QString trimmed(QStringView text)
{
    return text.trimmed().toString();
}

QString trimmedOfSpaces(QStringView text)
{
    // Blank means the tab and Unicode's space separators, the no-break space among them.
    while (!text.isEmpty() && u_isblank(text.front().unicode()))
        text = text.sliced(1);
    while (!text.isEmpty() && u_isblank(text.back().unicode()))
        text.chop(1);
    return text.toString();
}

QString folded(QStringView text)
{
    // Decomposing comes first, because it splits accents off as marks that the next step can
    // remove and turns full-width letters into ordinary ones. "É" ends as "e".
    QString decomposed = text.toString().normalized(QString::NormalizationForm_KD).toCaseFolded();
    decomposed.removeIf([](QChar unit) { return unit.category() == QChar::Mark_NonSpacing; });
    return decomposed.normalized(QString::NormalizationForm_C);
}

bool containsFolded(QStringView text, QStringView part)
{
    return folded(text).contains(folded(part));
}

std::weak_ordering naturalOrder(QStringView left, QStringView right)
{
    // Built at a thread's first comparison, so a later change of the default locale does not reach
    // it.
    thread_local const auto collator = makeNaturalCollator();
    return ucol_strcoll(collator.getAlias(), left.utf16(), length(left), right.utf16(), length(right)) <=> UCOL_EQUAL;
}

bool naturallyPrecedes(QStringView left, QStringView right)
{
    return std::is_lt(naturalOrder(left, right));
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString shortest(double value)
{
    // The 'f' format keeps exponents out, so 0.00001 is not written as 1e-05.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> parseNumber(QStringView text)
{
    const auto value = parse<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<qint64> parseInteger(QStringView text)
{
    // A number beyond 64 bits gives nothing, not a clipped value.
    return parse<qint64>(text);
}

QString uuidString(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> parseUuid(QStringView text)
{
    // Qt answers the null UUID for nonsense and accepts braces and trailing text; only an exact round trip will do.
    const QUuid id = QUuid::fromString(text);
    // The null UUID written out in full survives the round trip and is accepted.
    return text.compare(uuidString(id), Qt::CaseInsensitive) == 0 ? std::optional(id) : std::nullopt;
}

} // namespace Pellmora::Text
