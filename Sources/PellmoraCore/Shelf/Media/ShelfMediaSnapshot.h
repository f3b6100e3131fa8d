#pragma once

#include <PellmoraCore/Shelf/ShelfChoices.h>

#include <QByteArray>

namespace Pellmora {

/// Where now-playing data comes from: exactly what the preference chooses.
using ShelfMediaProvider = ShelfMusicProvider;

/// What a player tells of its track. Whatever it doesn't tell is absent.
struct ShelfMediaTrack {
    QString bundleIdentifier{};
    std::optional<QString> title{};
    std::optional<QString> artist{};
    std::optional<QString> album{};
    std::optional<bool> isPlaying{};
    /// In seconds.
    std::optional<double> duration{};
    /// The position at `timestamp`, which counts seconds since 1970.
    std::optional<double> elapsed{};
    std::optional<double> timestamp{};
    std::optional<double> playbackRate{};
    std::optional<bool> prohibitsSkip{};
    std::optional<QString> artworkMimeType{};
    std::optional<QByteArray> artworkData{};
    std::optional<QString> uniqueIdentifier{};

    bool operator==(const ShelfMediaTrack&) const = default;
};

struct ShelfMediaServiceStatus {
    enum class Kind {
        automationPermissionRequired,
        automationDenied,
        playerNotRunning,
        providerUnavailable,
        failed,
        stopped,
        starting,
        active,
        noTrack,
        adapterUnavailable
    };

    Kind kind = Kind::stopped;

    bool operator==(const ShelfMediaServiceStatus&) const = default;
};

/// What the media service knows at one moment.
struct ShelfMediaSnapshot {
    ShelfMediaProvider provider = ShelfMediaProvider::automatic;
    ShelfMediaServiceStatus status{};
    /// Only while the status is `active`.
    std::optional<ShelfMediaTrack> track{};

    bool operator==(const ShelfMediaSnapshot&) const = default;
};

} // namespace Pellmora
