/*
 * Runs ShelfLyricsSync with a scripted lookup and a manual clock, and checks when it asks for
 * lyrics, what it keeps and which line it reports. A test sets the track and calls sync, which
 * reads the track through a callback and starts a lookup if the track is a new one. The answers
 * come from a queue, and moving the clock lets late answers arrive and retries fall due. Lyrics
 * may be held only for the track now playing.
 */
#include <PellmoraShelf/Model/ShelfLyricsSync.h>
#include <Support/Foundation/ManualClock.h>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace Pellmora {
namespace {

using namespace Testing;

// The middle line has no text and marks a stretch without singing, from 10 to 20 seconds.
const ShelfLyrics lyrics{{{.time = 0, .text = u"one"_s}, {.time = 10, .text = {}}, {.time = 20, .text = u"two"_s}}};
const ShelfLyricsLookup found = ShelfLyricsLookups::Found{lyrics};

ShelfMediaTrack song(const QString& title, const QString& player = u"com.apple.Music"_s, double duration = 200.4)
{
    return {.bundleIdentifier = player, .title = title, .artist = u"Artist"_s, .isPlaying = true, .duration = duration};
}

class LyricsSync : public testing::Test {
protected:
    struct Lookup {
        QString title;
        ShelfLyricsPlayer player;
        Instant at;
    };

    /// The answers, taken in order; an empty queue answers unavailable. Each answer takes `latency` to arrive, and
    /// arrives even when the lookup was cancelled meanwhile, as a request already sent does.
    Task<ShelfLyricsLookup> lookup(ShelfLyricsTrack track, ShelfLyricsPlayer player)
    {
        // Recorded before the wait, so the time is that of the question and not of the answer.
        lookups.push_back({track.title, player, clock.now()});
        // Shielded from cancellation, so even a lookup that was given up takes its answer off the
        // queue. The test of late answers depends on this.
        co_await shielded(clock.sleep(latency));
        if (answers.empty())
            co_return ShelfLyricsLookups::Unavailable{};
        ShelfLyricsLookup answer = answers.front();
        answers.pop_front();
        co_return answer;
    }

    void play(std::optional<ShelfMediaTrack> next)
    {
        // The track has to be in place before sync, which fetches it through the callback.
        track = std::move(next);
        sync.sync();
        settle();
    }

    [[nodiscard]] std::vector<double> waits() const
    {
        std::vector<double> seconds;
        // Gives one wait fewer than there are lookups. The latency is taken off because a delay
        // begins when an answer arrives, not when the question is sent.
        for (std::size_t index = 1; index < lookups.size(); ++index)
            seconds.push_back(toSeconds(lookups[index].at - lookups[index - 1].at - latency));
        return seconds;
    }

    ManualClock clock;
    bool running = true;
    bool enabled = true;
    std::optional<ShelfMediaTrack> track;
    Duration latency = 0s;
    std::deque<ShelfLyricsLookup> answers;
    std::vector<Lookup> lookups;
    int presentationChanges = 0;
    ShelfLyricsSync sync{clock,
                         {.isRunning = [this] { return running; },
                          .lyricsEnabled = [this] { return enabled; },
                          .track = [this] { return track; },
                          .lookup = [this](ShelfLyricsTrack lyricsTrack, ShelfLyricsPlayer player,
                                           const QDateTime&) { return lookup(std::move(lyricsTrack), player); },
                          .presentationChanged = [this] { ++presentationChanges; }}};
};

TEST_F(LyricsSync, AsksEachSourceAgainOnItsOwnDelaysWhileItCantAnswer)
{
    // The delays before each new attempt, in seconds. The longest row adds up to 172.5, so ten
    // minutes run through every row and would also reveal an attempt too many.
    const struct {
        QString bundle;
        ShelfLyricsPlayer player;
        std::vector<double> waits;
    } cases[] = {
        {u"com.soda.music"_s, ShelfLyricsPlayer::soda, {0.5, 1, 1, 2, 3, 5, 10, 30, 120}},
        {u"com.spotify.client"_s, ShelfLyricsPlayer::spotify, {30, 120}},
        {u"com.netease.163music"_s, ShelfLyricsPlayer::netease, {30, 120}},
    };
    for (const auto& c : cases) {
        lookups.clear();
        // The bundle also serves as the title, which makes each case a new track.
        play(song(c.bundle, c.bundle));
        clock.advance(10min);
        EXPECT_EQ(waits(), c.waits) << c.bundle.toStdString();
        EXPECT_EQ(lookups.front().player, c.player);
    }
    EXPECT_EQ(sync.lyrics(), std::nullopt);

    // No source serves a player that none knows.
    lookups.clear();
    play(song(u"X"_s, u"org.example.player"_s));
    clock.advance(10min);
    EXPECT_TRUE(lookups.empty());
}

TEST_F(LyricsSync, PublishesWhatItFindsAndAnswersTheLineSungAtATime)
{
    // The first answer is unavailable, so the lyrics arrive with the retry after 30 seconds.
    answers = {ShelfLyricsLookups::Unavailable{}, found};
    auto playing = song(u"A"_s);
    playing.elapsed = 0;
    playing.timestamp = 1'000'000;
    play(playing);
    clock.advance(30s);
    EXPECT_EQ(sync.lyrics(), lyrics);
    EXPECT_EQ(presentationChanges, 1);

    const auto at = [](double seconds) { return QDateTime::fromMSecsSinceEpoch(qint64((1'000'000 + seconds) * 1000)); };
    EXPECT_EQ(sync.line(at(5))->text, u"one"_s);
    // 15 seconds lies within the empty line, which is reported as no line at all.
    EXPECT_EQ(sync.line(at(15)), std::nullopt);
    EXPECT_EQ(sync.line(at(25))->text, u"two"_s);
    EXPECT_TRUE(sync.showsStrip());

    // A paused track keeps its lyrics but not the strip.
    playing.isPlaying = false;
    track = playing;
    sync.sync();
    EXPECT_EQ(sync.lyrics(), lyrics);
    EXPECT_FALSE(sync.showsStrip());
    // Still the two lookups from before: pausing doesn't make it another track.
    EXPECT_EQ(lookups.size(), 2U);
}

TEST_F(LyricsSync, TreatsTracksAlikeByTitleArtistWholeSecondsAndPlayer)
{
    // Unlike an unavailable source, a source that finds nothing is not asked again, or the count
    // below would grow over the ten minutes.
    answers = {ShelfLyricsLookups::NotFound{}};
    play(song(u"A"_s, u"com.apple.Music"_s, 200.4));
    // 200.4 and 200.9 both count as 200 whole seconds. Rounding would give 200 and 201, and with
    // that a second lookup.
    play(song(u"A"_s, u"com.apple.Music"_s, 200.9));
    clock.advance(10min);
    EXPECT_EQ(lookups.size(), 1U);
    play(song(u"A"_s, u"com.spotify.client"_s, 200.9));
    EXPECT_EQ(lookups.size(), 2U);
}

TEST_F(LyricsSync, NeverShowsTheLyricsOfATrackThatHasGone)
{
    // A track change during the wait for a retry: the old lookup stops, the new one starts at once.
    play(song(u"A"_s));
    // Ten seconds into the 30 second wait for a retry, so A has one lookup still to come when B
    // replaces it.
    clock.advance(10s);
    play(song(u"B"_s));
    clock.advance(10min);
    EXPECT_EQ(std::ranges::count(lookups, u"A"_s, &Lookup::title), 1);
    EXPECT_EQ(lookups[1].title, u"B"_s);
    EXPECT_EQ(toSeconds(lookups[1].at - lookups[0].at), 10);

    // A late answer for the old track is dropped.
    lookups.clear();
    latency = 5s;
    // C is asked at 0 seconds and D at 2. With a latency of 5, the found lyrics reach C's lookup
    // at 5, when D is already playing, and D's own answer comes at 7.
    answers = {found, ShelfLyricsLookups::NotFound{}};
    play(song(u"C"_s));
    clock.advance(2s);
    play(song(u"D"_s));
    clock.advance(10s);
    EXPECT_EQ(lookups.size(), 2U);
    // An empty queue proves that the late answer did arrive and was dropped, rather than never
    // having been given.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(sync.lyrics(), std::nullopt);
    EXPECT_EQ(presentationChanges, 0);
}

TEST_F(LyricsSync, DropsTheLyricsWhenThereIsNothingToLookUp)
{
    // Each entry spoils one thing a lookup needs: a duration that is missing, zero or not a
    // number, an empty artist, or no title.
    for (const auto& without : {std::function([](ShelfMediaTrack& t) { t.duration.reset(); }),
                                std::function([](ShelfMediaTrack& t) { t.duration = 0; }),
                                std::function([](ShelfMediaTrack& t) { t.duration = std::nan(""); }),
                                std::function([](ShelfMediaTrack& t) { t.artist = u""_s; }),
                                std::function([](ShelfMediaTrack& t) { t.title.reset(); })}) {
        // Refilled on each round, because the bare track of the last round dropped the lyrics and
        // the same song has to be looked up afresh.
        answers = {found};
        play(song(u"A"_s));
        clock.advance(1s);
        ASSERT_EQ(sync.lyrics(), lyrics);
        auto bare = song(u"A"_s);
        without(bare);
        play(bare);
        EXPECT_EQ(sync.lyrics(), std::nullopt);
    }
    answers = {found};
    play(song(u"A"_s));
    clock.advance(1s);
    // The track stays the same here; the setting alone has to drop the lyrics.
    enabled = false;
    sync.sync();
    EXPECT_EQ(sync.lyrics(), std::nullopt);
    enabled = true;
    running = false;
    play(song(u"B"_s));
    // B was never asked for, since the shelf isn't running, so the last lookup is still the one
    // for A.
    EXPECT_EQ(lookups.back().title, u"A"_s);
}

} // namespace
} // namespace Pellmora
