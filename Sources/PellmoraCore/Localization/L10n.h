#pragma once

#include <PellmoraCore/Localization/InterfaceLanguage.h>

#include <QString>

#include <concepts>
#include <exception>

/// The one path by which a text reaches the user. Code writes its texts in Chinese and translates them at the moment
/// they are shown; the English is in EnglishRows.inc. Every function may be called from any thread.
namespace Pellmora::L10n {

/// The text as it is shown in `language`. In English that is its row of the table; failing that, the English of a
/// composition ("prefix：rest") or of the template it was filled from; failing that, the text itself.
[[nodiscard]] QString translate(const QString& text, InterfaceLanguage language = InterfaceLanguage::current());
/// The same for a text whose Chinese means more than one thing: in English it is the row "text|meaning", and where
/// the table has none for that meaning, the text's own.
[[nodiscard]] QString translate(const QString& text, QStringView meaning,
                                InterfaceLanguage language = InterfaceLanguage::current());

/// What a placeholder shows for an argument: a text as itself, a number in plain decimals.
[[nodiscard]] inline QString argumentText(QAnyStringView text)
{
    return text.toString();
}
[[nodiscard]] QString argumentText(std::integral auto number)
{
    return QString::number(number);
}
[[nodiscard]] QString argumentText(double number);

/// Puts the arguments in the place of each "%@" or "%d", in order, and "%" in the place of "%%". What an argument
/// holds is never taken for a placeholder.
[[nodiscard]] QString fillList(QStringView pattern, const QStringList& arguments);

/// Fills a template without translating it, for a text that is kept in Chinese until it is shown.
template <typename... Arguments>
[[nodiscard]] QString fill(QStringView pattern, const Arguments&... arguments)
{
    return fillList(pattern, {argumentText(arguments)...});
}

/// Translates a template and then fills it: `format(u"还有 %@ 个"_s, 3)` is "3 more" in English.
template <typename... Arguments>
[[nodiscard]] QString format(const QString& pattern, const Arguments&... arguments)
{
    return fill(translate(pattern), arguments...);
}

/// The sentence that tells the user of a failure.
[[nodiscard]] QString error(const std::exception& error);
[[nodiscard]] QString error(const std::exception_ptr& error);

/// Translated sentences in a row; the empty ones are dropped.
[[nodiscard]] QString join(QStringList sentences);
/// Translated names as an enumeration, without a final "and".
[[nodiscard]] QString list(const QStringList& names);
/// The name shown for a built-in item; any other name stays as it is.
[[nodiscard]] QString itemName(const QString& name);
/// A duration with one decimal, such as "1.3 s".
[[nodiscard]] QString seconds(double seconds);

} // namespace Pellmora::L10n
