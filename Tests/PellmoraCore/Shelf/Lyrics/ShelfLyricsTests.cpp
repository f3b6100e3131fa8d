/*
 * Checks which lyric line is active at a playback position, and how the delays between lookups
 * differ by source. The delay lists arrive as spans, so they are compared by size and sum or
 * copied into vectors first.
 */
#include <PellmoraCore/Shelf/Lyrics/ShelfLyrics.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

#include <numeric>

namespace Pellmora {
namespace {

TEST(ShelfLyrics, ActiveLineIsTheLastBegunUnlessItIsAPause)
{
    // A line with empty text is a pause: it ends "one" at 5 s and gives no line until 8 s. The
    // last line has no end, so 900 s still gives "two".
    const ShelfLyrics lyrics{{{.time = 2, .text = u"one"_s}, {.time = 5, .text = {}}, {.time = 8, .text = u"two"_s}}};
    const struct {
        double position;
        std::optional<QString> text;
    } cases[] = {{0, std::nullopt}, {2, u"one"_s}, {4.9, u"one"_s}, {5, std::nullopt}, {8, u"two"_s}, {900, u"two"_s}};
    for (const auto& c : cases) {
        const auto line = lyrics.activeLine(c.position);
        EXPECT_EQ(line ? std::optional(line->text) : std::nullopt, c.text) << c.position;
    }
    EXPECT_EQ(ShelfLyrics().activeLine(3), std::nullopt);
}

std::vector<double> asList(std::span<const double> delays)
{
    // A span has no equality operator, so the values are copied for EXPECT_EQ.
    return {delays.begin(), delays.end()};
}

TEST(ShelfLyrics, AsksAPlayersOwnCacheOftenAndAServiceRarely)
{
    const auto total = [](std::span<const double> delays) {
        return std::accumulate(delays.begin(), delays.end(), 0.0);
    };
    EXPECT_EQ(retryDelays(ShelfLyricsSource::sodaCache).size(), 10U);
    EXPECT_EQ(total(retryDelays(ShelfLyricsSource::sodaCache)), 172.5);
    for (const auto source : {ShelfLyricsSource::qqMusic, ShelfLyricsSource::netease, ShelfLyricsSource::lrclib})
        EXPECT_EQ(asList(retryDelays(source)), (std::vector{0.0, 30.0, 120.0}));
    EXPECT_EQ(source(ShelfLyricsPlayer::spotify), ShelfLyricsSource::lrclib);
}

} // namespace
} // namespace Pellmora
