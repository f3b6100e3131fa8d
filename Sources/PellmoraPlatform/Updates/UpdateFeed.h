#pragma once

#include <PellmoraFoundation/Json/Forward.h>

#include <QStringList>

#include <optional>
#include <vector>

namespace Pellmora {

/// One release that can be downloaded.
struct UpdateItem {
    QString version;
    QString url; ///< Of a gzipped tar archive of the bundle's contents. May be relative to the feed.
    QByteArray signature; ///< Ed25519, over the archive.
    std::optional<QString> channel{};

    void describe(Json::Fields& fields);
    bool operator==(const UpdateItem&) const = default;
};

/// The list of releases, as Documentation/Releasing.md describes it.
struct UpdateFeed {
    std::vector<UpdateItem> items;

    /// The newest item after `installedVersion` that is on no channel or on one of `channels`.
    [[nodiscard]] std::optional<UpdateItem> newest(const QString& installedVersion, const QStringList& channels) const;

    /// Compares numbers first; of equal numbers, a version with a suffix ("1.2-beta3") is the earlier one.
    [[nodiscard]] static bool precedes(const QString& version, const QString& other);

    void describe(Json::Fields& fields);
};

} // namespace Pellmora
