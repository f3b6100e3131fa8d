#pragma once

#include <QUrl>

#include <optional>

/// Finds the link by which a meeting is joined. Any web link counts; there is no list of services.
namespace Pellmora::MeetingLink {

/// The event's own link, or else the first one written in its location or notes.
[[nodiscard]] std::optional<QUrl> meetingURL(const QString& ownLink, const QString& location, const QString& notes);

} // namespace Pellmora::MeetingLink
