/*
 * Picks the lyric line for a playback position by searching the time-ordered lines from the end,
 * and supplies the retry schedule of each lyrics source.
 */
#include <PellmoraCore/Shelf/Lyrics/ShelfLyrics.h>

#include <algorithm>
#include <array>
#include <ranges>

namespace Pellmora {

std::optional<ShelfLyrics::Line> ShelfLyrics::activeLine(double position) const
{
    const auto begun =
        std::ranges::find_if(lines | std::views::reverse, [&](const Line& line) { return line.time <= position; });
    if (begun == lines.rend() || begun->text.isEmpty())
        return std::nullopt;
    return *begun;
}

std::span<const double> retryDelays(ShelfLyricsSource source)
{
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array cache{0.0, 0.5, 1.0, 1.0, 2.0, 3.0, 5.0, 10.0, 30.0, 120.0};
    static constexpr std::array online{0.0, 30.0, 120.0};
    if (source == ShelfLyricsSource::sodaCache)
        return cache;
    return online;
}

} // namespace Pellmora
