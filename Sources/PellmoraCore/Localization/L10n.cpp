/*
 * Finds the English of a Chinese text by ever looser matches: an exact row, a known prefix with a
 * reason after the colon, then the longest template that the text could have been filled from. A
 * text that fits none passes through unchanged. For the last kind, captures() takes the filled
 * text apart and fillList() puts the pieces into the English pattern. The joining helpers at the
 * end take texts that are already translated and choose only the punctuation by language.
 */
#include <PellmoraCore/Localization/L10n.h>

#include <PellmoraCore/Localization/EnglishCopy.h>
#include <PellmoraFoundation/Error.h>

#include <QLocale>

namespace Pellmora::L10n {

namespace {

constexpr QStringView placeholder = u"%@";

bool isEnglish()
{
    return InterfaceLanguage::current() == InterfaceLanguage::english;
}

std::optional<QString> exactRow(QStringView text)
{
    // A missing key gives a null view, while a row with an empty English text still points into
    // the literal and counts as found.
    const QStringView english = EnglishCopy::table().value(text);
    // Borrows the characters instead of copying them, which holds only because the packed literal
    // is never freed.
    return english.isNull() ? std::nullopt : std::optional(QString::fromRawData(english.data(), english.size()));
}

/// The literal pieces of a template between its placeholders, with "%%" read as the "%" that it fills in as.
QStringList literalPieces(QStringView pattern)
{
    // There is always one piece more than there are placeholders: "还有 %@ 个" gives "还有 " and " 个",
    // and "%@" alone gives two empty pieces.
    QStringList pieces{QString()};
    while (!pattern.isEmpty()) {
        if (pattern.startsWith(u"%%")) {
            pieces.back() += u'%';
        } else if (pattern.startsWith(placeholder) || pattern.startsWith(u"%d")) {
            pieces.append(QString());
        } else {
            pieces.back() += pattern.front();
            pattern = pattern.sliced(1);
            continue;
        }
        pattern = pattern.sliced(2);
    }
    return pieces;
}

/// What stands in `text` where `pattern` has its placeholders. Each literal piece is taken at its first occurrence.
std::optional<QStringList> captures(QStringView text, QStringView pattern)
{
    // With the pattern "还有 %@ 个", the text "还有 3 个" loses its front piece, " 个" is found at 1 in
    // the remainder, and "3" is captured.
    const QStringList pieces = literalPieces(pattern);
    if (pieces.size() < 2 || !text.startsWith(pieces.front()))
        return std::nullopt;

    QStringList found;
    QStringView remainder = text.sliced(pieces.front().size());
    for (const QString& piece : pieces.sliced(1)) {
        // indexOf() would find an empty piece at 0 and capture nothing, so a placeholder at the
        // end of a pattern takes all that is left.
        const qsizetype end = piece.isEmpty() ? remainder.size() : remainder.indexOf(piece);
        if (end < 0)
            return std::nullopt;
        found.append(remainder.first(end).toString());
        remainder = remainder.sliced(end + piece.size());
    }
    // Text left over after the last piece means that the pattern does not fit: "还有 3 个人" is no
    // filling of "还有 %@ 个".
    return remainder.isEmpty() ? std::optional(found) : std::nullopt;
}

/// The one reason that is itself made of two: a failed input release after a gesture that had failed too.
std::optional<QString> twoFailures(QStringView text)
{
    constexpr QStringView pattern = u"%@（此前手势已失败：%@）";
    return captures(text, pattern).transform([&](QStringList reasons) {
        // A reason without a row of its own stays in Chinese inside the English sentence.
        for (QString& reason : reasons)
            reason = exactRow(reason).value_or(reason);
        // The pattern needs a row in the table, as fillList() makes an empty text of a null
        // pattern.
        return fillList(EnglishCopy::table().value(pattern), reasons);
    });
}

std::optional<QString> composed(QStringView text)
{
    const qsizetype colon = text.indexOf(u'：');
    // Only a known prefix is split off. Any other sentence with a full-width colon is left to the
    // templates.
    if (colon < 0 || !EnglishCopy::isCompositionPrefix(text.first(colon)))
        return std::nullopt;

    const QStringView rest = text.sliced(colon + 1);
    // The reason may be a composition again. Each call gets a shorter text, so the recursion ends,
    // and a reason that nothing matches is kept as it is.
    const QString reason = exactRow(rest)
                               .or_else([rest] { return twoFailures(rest); })
                               .or_else([rest] { return composed(rest); })
                               .value_or(rest.toString());
    // Without a row for the prefix there is no composition at all, even if the reason was
    // translated.
    return exactRow(text.first(colon)).transform([&](const QString& prefix) -> QString {
        return prefix + u": "_s + reason;
    });
}

/// The English of a text that was filled before it was translated. Of the templates that fit, the longest wins.
std::optional<QString> filledTemplate(QStringView text)
{
    std::optional<QString> best;
    qsizetype bestLength = 0;
    for (const auto& [chinese, english] : EnglishCopy::templates()) {
        // A template no longer than the best so far cannot win, so of two equally long ones the
        // earlier row stays. The comparison of first characters spares most texts the costlier
        // captures().
        if (chinese.size() <= bestLength || !text.startsWith(chinese.front()))
            continue;
        if (const auto arguments = captures(text, chinese)) {
            best = fillList(english, *arguments);
            bestLength = chinese.size();
        }
    }
    return best;
}

} // namespace

QString translate(const QString& text, InterfaceLanguage language)
{
    if (language == InterfaceLanguage::chinese)
        return text;
    return exactRow(text)
        .or_else([&] { return composed(text); })
        .or_else([&] { return filledTemplate(text); })
        .value_or(text);
}

QString translate(const QString& text, QStringView meaning, InterfaceLanguage language)
{
    if (language == InterfaceLanguage::chinese)
        return text;
    // The two-argument arg() replaces both markers in one pass, so a "%1" or "%2" inside the text
    // is not filled in.
    if (std::optional<QString> english = exactRow(u"%1|%2"_s.arg(text, meaning)))
        return *english;
    return translate(text, language);
}

QString argumentText(double number)
{
    // Writes the fewest digits that read back as the same number, without an exponent: 3.0 gives
    // "3" and 0.5 gives "0.5".
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

// Consumes the pattern from the front and appends to a separate text, so an argument is never
// scanned itself. A placeholder with no argument left stays as written: "%@/%@" with only "3"
// gives "3/%@". Surplus arguments are dropped.
QString fillList(QStringView pattern, const QStringList& arguments)
{
    QString text;
    auto argument = arguments.begin();
    while (!pattern.isEmpty()) {
        qsizetype taken = 2;
        if (pattern.startsWith(u"%%")) {
            text += u'%';
        } else if ((pattern.startsWith(placeholder) || pattern.startsWith(u"%d")) && argument != arguments.end()) {
            text += *argument++;
        } else {
            text += pattern.front();
            taken = 1;
        }
        pattern = pattern.sliced(taken);
    }
    return text;
}

QString error(const std::exception& error)
{
    return translate(outcomeReason(error));
}

QString error(const std::exception_ptr& error)
{
    return translate(outcomeReason(error));
}

QString join(QStringList sentences)
{
    // An empty sentence would otherwise leave a doubled space in English.
    sentences.removeAll(QString());
    return sentences.join(isEnglish() ? u" "_s : QString());
}

QString list(const QStringList& names)
{
    return names.join(isEnglish() ? u", "_s : u"、"_s);
}

QString itemName(const QString& name)
{
    return isEnglish() ? EnglishCopy::name(name).value_or(name).toString() : name;
}

QString seconds(double seconds)
{
    // Formatted beforehand, since a plain double would pass through argumentText() and lose its
    // fixed decimal: 2.0 would show as "2" and not "2.0".
    return format(u"%@ 秒"_s, QString::number(seconds, 'f', 1));
}

} // namespace Pellmora::L10n
