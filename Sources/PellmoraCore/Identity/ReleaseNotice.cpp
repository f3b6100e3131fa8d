/*
 * Compares versions by major and minor number alone, so 1.4.2 and 1.4.7 count as equal, and 1.10
 * is above 1.9.
 */
#include <PellmoraCore/Identity/ReleaseNotice.h>

#include <QStringList>

#include <utility>

namespace Pellmora::ReleaseNotice {

namespace {

/// The major and minor number of a version.
std::optional<std::pair<qlonglong, qlonglong>> feature(const QString& version)
{
    const QStringList pieces = version.split(u'.', Qt::SkipEmptyParts);
    bool hasMajor = false;
    bool hasMinor = false;
    // A missing piece reads as an empty string, which fails to convert; "2" therefore gives no
    // result.
    const std::pair numbers{pieces.value(0).toLongLong(&hasMajor), pieces.value(1).toLongLong(&hasMinor)};
    return hasMajor && hasMinor ? std::optional(numbers) : std::nullopt;
}

} // namespace

bool announces(const QString& current, const std::optional<QString>& lastAnnounced)
{
    const auto announced = lastAnnounced.and_then(feature);
    // An unreadable current version compares below any announced one and stays silent.
    return announced && feature(current) > announced;
}

} // namespace Pellmora::ReleaseNotice
