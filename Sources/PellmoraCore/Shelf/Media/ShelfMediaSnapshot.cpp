/*
 * Resolves a provider to its player, a snapshot to its track, and a track to its position at a
 * given time.
 */
#include <PellmoraCore/Shelf/Media/ShelfMediaSnapshot.h>

namespace Pellmora {

std::optional<ShelfMediaPlayer> ShelfMediaPlayer::of(ShelfMediaProvider provider)
{
    switch (provider) {
    case ShelfMediaProvider::automatic: return std::nullopt;
    case ShelfMediaProvider::appleMusic: return appleMusic();
    case ShelfMediaProvider::spotify: return spotify();
    }
    std::unreachable();
}

std::optional<double> ShelfMediaTrack::position(double time) const
{
    if (!elapsed)
        return std::nullopt;
    double position = *elapsed;
    // Advances only a track known to play. A time before the timestamp, or a negative rate, adds
    // nothing. From 10 seconds elapsed, 4 seconds at rate 1.5 give 16.
    if (isPlaying == true && timestamp)
        position += std::max(time - *timestamp, 0.0) * std::max(playbackRate.value_or(1), 0.0);
    // A known duration caps the estimate.
    return std::min(position, duration.value_or(position));
}

const ShelfMediaTrack* ShelfMediaSnapshot::track() const
{
    const auto* active = std::get_if<ShelfMediaStatus::Active>(&status);
    return active ? &active->track : nullptr;
}

} // namespace Pellmora
