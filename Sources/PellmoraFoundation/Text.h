#pragma once

#include <PellmoraFoundation/Literals.h>

#include <QStringList>
#include <QUuid>

#include <compare>
#include <optional>

/// Text as people see it. A character is a user-perceived one, so an emoji family or an accented letter is never cut.
namespace Pellmora::Text {

[[nodiscard]] QStringList characters(QStringView text);
[[nodiscard]] qsizetype characterCount(QStringView text);

/// The first, or last, `count` characters.
[[nodiscard]] QString prefix(QStringView text, qsizetype count);
[[nodiscard]] QString suffix(QStringView text, qsizetype count);

/// `prefix` as a rule for a field: `Constrained<QString, Text::limitedTo<24>> title;`.
template <qsizetype Count>
QString limitedTo(const QString& text)
{
    return prefix(text, Count);
}

/// Without white space and line breaks at its ends.
[[nodiscard]] QString trimmed(QStringView text);

/// Without spaces and tabs at its ends; line breaks stay.
[[nodiscard]] QString trimmedOfSpaces(QStringView text);

/// Without differences of case, diacritics and width, for searching.
[[nodiscard]] QString folded(QStringView text);
[[nodiscard]] bool containsFolded(QStringView text, QStringView part);

/// The order of a file manager: "item 2" before "Item 10".
[[nodiscard]] std::weak_ordering naturalOrder(QStringView left, QStringView right);
[[nodiscard]] bool naturallyPrecedes(QStringView left, QStringView right);

/// Numbers are written and read alike in every locale: a decimal point, no grouping, no surrounding space.
[[nodiscard]] QString fixed(double value, int decimals);
[[nodiscard]] QString shortest(double value);
[[nodiscard]] std::optional<double> parseNumber(QStringView text);
[[nodiscard]] std::optional<qint64> parseInteger(QStringView text);

/// The 36-character form, written in upper case and read in either.
[[nodiscard]] QString uuidString(const QUuid& id);
[[nodiscard]] std::optional<QUuid> parseUuid(QStringView text);

} // namespace Pellmora::Text
