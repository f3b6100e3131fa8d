#pragma once

#include <PellmoraCore/Shelf/Media/ShelfMediaCommand.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaSnapshot.h>
#include <PellmoraFoundation/Tasks/Task.h>

#include <vector>

/// Reads and commands the media players on the session bus. None is ever started, and no answer is trusted.
namespace Pellmora::Mpris {

inline constexpr QLatin1StringView namespaceName{"org.mpris.MediaPlayer2"};
inline constexpr QLatin1StringView objectPath{"/org/mpris/MediaPlayer2"};
inline constexpr QLatin1StringView playerInterface{"org.mpris.MediaPlayer2.Player"};

struct Player {
    QString busName;
    /// A client of a service that Pellmora knows has that service's identifier.
    ShelfMediaPlayer player;
    /// False for one that hangs, or is no player at all.
    bool hasAnswered = false;
    /// Without its artwork and its timestamp.
    std::optional<ShelfMediaTrack> track{};
    QString artworkAddress{};
};

/// In the order of their names. Those that hang hold up the answer for a few seconds in all.
Task<std::vector<Player>> players();

/// One that plays, else one with a track, else any that answers, else any. Among equals, the one named stays.
[[nodiscard]] std::optional<Player> nowPlaying(const std::vector<Player>& players, const QString& previousBusName = {});
[[nodiscard]] std::optional<Player> find(std::vector<Player> players, const ShelfMediaPlayer& player);

/// Throws `Error` with the player's explanation.
Task<> perform(ShelfMediaCommand command, Player player);

} // namespace Pellmora::Mpris
