#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

/// Timed lyrics of one track, and what a lookup for them found.
namespace Pellmora {

struct ShelfLyrics {
    struct Line {
        /// Seconds from the track's start.
        double time = 0;
        QString text{};

        friend bool operator==(const Line&, const Line&) = default;
    };

    /// In order of time.
    std::vector<Line> lines{};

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

} // namespace Pellmora
