#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// Finds and reads what `CrashHandler` has written, so that the user can send it along with feedback.
namespace Pellmora::CrashReports {

inline constexpr QLatin1StringView namePrefix{"Pellmora-"};
inline constexpr QLatin1StringView nameSuffix{".ips"};

struct Report {
    QString path;
    QDateTime date;

    bool operator==(const Report&) const = default;
};

/// A folder under $XDG_STATE_HOME, which exists only after a crash.
[[nodiscard]] QString directory();

/// The newest report that is later than `after`.
[[nodiscard]] std::optional<Report> latest(const QDateTime& after, const QString& folder = directory());

/// As much of its text as may be sent. Throws `FileError`.
[[nodiscard]] QString read(const Report& report);

} // namespace Pellmora::CrashReports
