#pragma once

#include <PellmoraCore/Shelf/ShelfChoices.h>

#include <QByteArray>
#include <QDateTime>

#include <variant>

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

/// What the media service is doing, and what it knows with each state: the chosen player while it can't be read, the
/// failure once the adapter failed, the track only while one plays.
namespace ShelfMediaStatus {

struct AutomationPermissionRequired {
    ShelfMediaPlayer player{};
    bool operator==(const AutomationPermissionRequired&) const = default;
};

struct AutomationDenied {
    ShelfMediaPlayer player{};
    bool operator==(const AutomationDenied&) const = default;
};

struct PlayerNotRunning {
    ShelfMediaPlayer player{};
    bool operator==(const PlayerNotRunning&) const = default;
};

struct ProviderUnavailable {
    ShelfMediaPlayer player{};
    bool operator==(const ProviderUnavailable&) const = default;
};

struct Failed {
    ShelfMediaFailure failure{};
    bool operator==(const Failed&) const = default;
};

struct Stopped {
    bool operator==(const Stopped&) const = default;
};

struct Starting {
    bool operator==(const Starting&) const = default;
};

struct Active {
    ShelfMediaTrack track{};
    bool operator==(const Active&) const = default;
};

struct NoTrack {
    bool operator==(const NoTrack&) const = default;
};

struct AdapterUnavailable {
    bool operator==(const AdapterUnavailable&) const = default;
};

} // namespace ShelfMediaStatus

using ShelfMediaServiceStatus =
    std::variant<ShelfMediaStatus::AutomationPermissionRequired, ShelfMediaStatus::AutomationDenied,
                 ShelfMediaStatus::PlayerNotRunning, ShelfMediaStatus::ProviderUnavailable, ShelfMediaStatus::Failed,
                 ShelfMediaStatus::Stopped, ShelfMediaStatus::Starting, ShelfMediaStatus::Active,
                 ShelfMediaStatus::NoTrack, ShelfMediaStatus::AdapterUnavailable>;

/// What the media service knows at one moment.
struct ShelfMediaSnapshot {
    ShelfMediaProvider provider = ShelfMediaProvider::automatic;
    ShelfMediaServiceStatus status = ShelfMediaStatus::Stopped{};

    /// The track that plays, which only the active status has.
    [[nodiscard]] const ShelfMediaTrack* track() const;

    bool operator==(const ShelfMediaSnapshot&) const = default;
};

} // namespace Pellmora
