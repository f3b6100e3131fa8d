/*
 * Follows the playing track and holds its lyrics once a lookup finds them. `sync` compares the
 * track's key with the last one and starts a lookup task when it differs; `load` then asks the
 * source until it gets a final answer or runs out of delays. The stored key ties the two together,
 * since an answer counts only while it still matches.
 */
#include <PellmoraShelf/Model/ShelfLyricsSync.h>

#include <PellmoraFoundation/Clock.h>

#include <cmath>

namespace Pellmora {

ShelfLyricsSync::ShelfLyricsSync(Clock& clock, Hooks hooks)
    : m_clock(clock)
    , m_hooks(std::move(hooks))
{
}

bool ShelfLyricsSync::showsStrip() const
{
    if (!m_lyrics || !m_hooks.lyricsEnabled())
        return false;
    const auto track = m_hooks.track();
    // A track whose playing state is unknown counts as not playing.
    return track && track->isPlaying.value_or(false);
}

std::optional<ShelfLyrics::Line> ShelfLyricsSync::line(const QDateTime& time) const
{
    if (!m_lyrics)
        return std::nullopt;
    const auto track = m_hooks.track();
    if (!track)
        return std::nullopt;
    // Milliseconds become seconds with their fraction: 1500 gives 1.5.
    const auto position = track->position(static_cast<double>(time.toMSecsSinceEpoch()) / 1000);
    if (!position)
        return std::nullopt;
    return m_lyrics->activeLine(*position);
}

std::optional<QString> ShelfLyricsSync::trackKey(const ShelfMediaTrack& track)
{
    // A duration that isn't a number has no whole seconds, and so no key: such a track is looked up as one without.
    if (!track.title || track.title->isEmpty() || !track.artist || track.artist->isEmpty() || !track.duration
        || !std::isfinite(*track.duration) || *track.duration <= 0)
        return std::nullopt;
    const QChar separator(0x1F);
    // The separator keeps "AB" by "C" apart from "A" by "BC". The fraction of the duration is cut
    // off, so 215.2 and 215.9 seconds both give "215" and share a key.
    return *track.title + separator + *track.artist + separator + QString::number(std::trunc(*track.duration), 'f', 0)
           + separator + track.bundleIdentifier;
}

void ShelfLyricsSync::sync()
{
    const auto track = m_hooks.isRunning() && m_hooks.lyricsEnabled() ? m_hooks.track() : std::nullopt;
    const auto key = track ? trackKey(*track) : std::nullopt;
    // No source knows the lyrics of a player that none of them serves.
    const auto player = track ? shelfLyricsPlayer(track->bundleIdentifier) : std::nullopt;
    if (!key || !player) {
        stop();
        return;
    }
    if (key == m_trackKey)
        return;
    // Set before the lookup starts, because `load` checks its own key against this one.
    m_trackKey = key;
    m_lookup.cancel();
    setLyrics(std::nullopt);
    m_lookup = m_tasks.start(load({*track->title, *track->artist, track->duration}, *player, *key));
}

void ShelfLyricsSync::stop()
{
    m_lookup.cancel();
    m_trackKey.reset();
    setLyrics(std::nullopt);
}

Task<> ShelfLyricsSync::load(ShelfLyricsTrack track, ShelfLyricsPlayer player, QString key)
{
    // A delay of zero asks at once. When the delays run out the key stays, so `sync` doesn't ask
    // again for the same track.
    for (const double delay : retryDelays(source(player))) {
        if (delay > 0)
            co_await m_clock.sleep(fromSeconds(delay));
        const ShelfLyricsLookup answer = co_await m_hooks.lookup(track, player, m_clock.wallTime());
        // A late answer for a track that has gone is dropped.
        if (ThisTask::isCancelled() || m_trackKey != key)
            co_return;
        if (const auto* found = std::get_if<ShelfLyricsLookups::Found>(&answer)) {
            setLyrics(found->lyrics);
            m_hooks.presentationChanged();
            co_return;
        }
        if (std::holds_alternative<ShelfLyricsLookups::NotFound>(answer))
            co_return;
    }
}

void ShelfLyricsSync::setLyrics(std::optional<ShelfLyrics> lyrics)
{
    if (lyrics == m_lyrics)
        return;
    m_lyrics = std::move(lyrics);
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_ShelfLyricsSync.cpp"
