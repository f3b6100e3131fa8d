/*
 * Checks a message and its optional address before sending, and cuts a crash log to a byte limit.
 * The message is checked first, so only one problem is reported at a time.
 */
#include <PellmoraCore/Feedback/FeedbackRules.h>

#include <PellmoraFoundation/Text.h>

#include <algorithm>

namespace Pellmora::FeedbackRules {

std::optional<Problem> problem(const QString& message, const QString& email)
{
    // Surrounding white space counts neither as content nor towards the limit.
    const qsizetype length = Text::trimmed(message).size();
    if (length == 0)
        return Problem::emptyMessage;
    if (length > messageLimit)
        return Problem::messageTooLong;
    if (const QString address = Text::trimmedOfSpaces(email); !address.isEmpty() && !isPlausibleEmail(address))
        return Problem::invalidEmail;
    return std::nullopt;
}

bool isPlausibleEmail(const QString& text)
{
    constexpr qsizetype longestAddress = 254;

    const QStringList pieces = text.split(u'@');
    // Exactly one @ is needed, with something before it: "a@b@c" gives three pieces and fails.
    if (pieces.size() != 2 || pieces.first().isEmpty() || Text::characterCount(text) > longestAddress)
        return false;
    const QString& domain = pieces.last();
    return domain.contains(u'.') && !domain.startsWith(u'.') && !domain.endsWith(u'.')
           && std::ranges::none_of(text, [](QChar unit) { return unit.isSpace(); });
}

QString trimmedCrashLog(const QString& text)
{
    if (text.toUtf8().size() <= crashLogLimit)
        return text;

    // No code unit takes less than a byte, so the cut lies within this many of them.
    const QString candidates = text.left(crashLogLimit + 2);
    QString head;
    qsizetype bytes = 0;
    for (const QString& character : Text::characters(candidates)) {
        bytes += character.toUtf8().size();
        // Stopping here keeps the result an unbroken head. At 199,998 bytes, a character of three
        // bytes would make 200,001 and is left out whole.
        if (bytes > crashLogLimit)
            break;
        head += character;
    }
    return head;
}

} // namespace Pellmora::FeedbackRules
