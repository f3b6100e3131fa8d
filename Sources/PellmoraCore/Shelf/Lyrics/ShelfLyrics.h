#pragma once

#include <PellmoraCore/Shelf/Lyrics/ShelfLyricsPlayer.h>

#include <QString>

#include <optional>
#include <span>
#include <variant>
#include <vector>

/// Timed lyrics of one track, and what a lookup for them found.
namespace Pellmora {

struct ShelfLyrics {
    struct Word {
        /// Seconds from the track's start.
        double start = 0;
        double end = 0;
        QString text{};

        friend bool operator==(const Word&, const Word&) = default;
    };
    struct Line {
        /// Seconds from the track's start.
        double time = 0;
        QString text{};
        /// Where the source times each word; often it doesn't.
        std::vector<Word> words{};

        friend bool operator==(const Line&, const Line&) = default;
    };

    /// In order of time.
    std::vector<Line> lines{};

    /// The last line begun at `position`; none before the first and during a pause between lines (an empty line).
    [[nodiscard]] std::optional<Line> activeLine(double position) const;

    friend bool operator==(const ShelfLyrics&, const ShelfLyrics&) = default;
};

/// What a lookup is asked about.
struct ShelfLyricsTrack {
    QString title{};
    QString artist{};
    /// Seconds; none when the player doesn't say.
    std::optional<double> duration{};

    friend bool operator==(const ShelfLyricsTrack&, const ShelfLyricsTrack&) = default;
};

namespace ShelfLyricsLookups {
struct Found {
    ShelfLyrics lyrics{};
    friend bool operator==(const Found&, const Found&) = default;
};
struct NotFound {
    friend bool operator==(const NotFound&, const NotFound&) = default;
};
/// Try again later.
struct Unavailable {
    friend bool operator==(const Unavailable&, const Unavailable&) = default;
};
} // namespace ShelfLyricsLookups

using ShelfLyricsLookup =
    std::variant<ShelfLyricsLookups::Found, ShelfLyricsLookups::NotFound, ShelfLyricsLookups::Unavailable>;

/// Where a player's lyrics are found.
enum class ShelfLyricsSource { sodaCache, qqMusic, netease, lrclib };
constexpr auto rawValues(ShelfLyricsSource)
{
    return RawValues{"sodaCache", "qqMusic", "netease", "lrclib"};
}

[[nodiscard]] constexpr ShelfLyricsSource source(ShelfLyricsPlayer player)
{
    switch (player) {
    case ShelfLyricsPlayer::soda: return ShelfLyricsSource::sodaCache;
    case ShelfLyricsPlayer::qqMusic: return ShelfLyricsSource::qqMusic;
    case ShelfLyricsPlayer::netease: return ShelfLyricsSource::netease;
    case ShelfLyricsPlayer::appleMusic:
    case ShelfLyricsPlayer::spotify: return ShelfLyricsSource::lrclib;
    }
    return ShelfLyricsSource::lrclib;
}

/// The waits, in seconds, before each lookup while the answers are unavailable. The player's own cache fills within
/// seconds of a track starting, so it is asked often; an online service is asked again only after a while.
[[nodiscard]] std::span<const double> retryDelays(ShelfLyricsSource source);

} // namespace Pellmora
