/*
 * Tries the event's own link first and then the first link found in its free text, and puts both
 * through the same check for a valid web address with a host.
 */
#include <PellmoraCore/Shelf/Calendar/MeetingLink.h>

#include <PellmoraFoundation/Literals.h>

#include <QRegularExpression>

namespace Pellmora::MeetingLink {
namespace {

std::optional<QUrl> webLink(const QString& text)
{
    const QUrl url(text);
    const bool isWeb = url.scheme() == "http"_L1 || url.scheme() == "https"_L1;
    return url.isValid() && isWeb && !url.host().isEmpty() ? std::optional(url) : std::nullopt;
}

QString firstLinkIn(const QString& text)
{
    static const QRegularExpression link(uR"(https?://[^\s<>"']+)"_s, QRegularExpression::UseUnicodePropertiesOption);
    constexpr QStringView punctuation = u".,;!?)]";

    QString found = link.match(text).captured();
    // Trims sentence punctuation from the end, one character at a time: a link followed by ")."
    // loses the full stop, then the bracket.
    while (!found.isEmpty() && punctuation.contains(found.back()))
        found.chop(1);
    return found;
}

} // namespace

std::optional<QUrl> meetingURL(const QString& ownLink, const QString& location, const QString& notes)
{
    // The newline keeps a link at the end of the location from running into the notes.
    return webLink(ownLink).or_else([&] { return webLink(firstLinkIn(location + u'\n' + notes)); });
}

} // namespace Pellmora::MeetingLink
