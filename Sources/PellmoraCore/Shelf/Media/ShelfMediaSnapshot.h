#pragma once

#include <PellmoraCore/Shelf/ShelfChoices.h>

#include <QByteArray>
#include <QDateTime>

namespace Pellmora {

/// Where now-playing data comes from: exactly what the preference chooses.
using ShelfMediaProvider = ShelfMusicProvider;

/// An application that plays, by its bundle identifier.
struct ShelfMediaPlayer {
    QString bundleIdentifier{};

    [[nodiscard]] static ShelfMediaPlayer appleMusic() { return {QStringLiteral("com.apple.Music")}; }
    [[nodiscard]] static ShelfMediaPlayer spotify() { return {QStringLiteral("com.spotify.client")}; }
    /// None for the automatic provider.
    [[nodiscard]] static std::optional<ShelfMediaPlayer> of(ShelfMediaProvider provider);

    bool operator==(const ShelfMediaPlayer&) const = default;
};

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

    [[nodiscard]] ShelfMediaPlayer player() const { return {bundleIdentifier}; }
    [[nodiscard]] std::optional<bool> canSkip() const { return prohibitsSkip.transform(std::logical_not()); }
    /// The playback position at `time`, which counts seconds since 1970.
    [[nodiscard]] std::optional<double> position(double time) const;
    /// Notes when `elapsed` was measured.
    void stamp(const QDateTime& time) { timestamp = static_cast<double>(time.toMSecsSinceEpoch()) / 1000; }

    bool operator==(const ShelfMediaTrack&) const = default;
};

/// What went wrong with the now-playing adapter.
struct ShelfMediaFailure {
    enum class Kind { adapterExited, adapterLaunchFailed, invalidAdapterData };

    Kind kind = Kind::adapterExited;
    int exitCode = 0;

    bool operator==(const ShelfMediaFailure&) const = default;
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
    /// The chosen player, for the first four kinds.
    std::optional<ShelfMediaPlayer> player{};
    /// For `failed`.
    std::optional<ShelfMediaFailure> failure{};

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
