#pragma once

#include <PellmoraCore/Shelf/Lyrics/ShelfLyrics.h>
#include <PellmoraCore/Shelf/Lyrics/ShelfLyricsPlayer.h>
#include <PellmoraFoundation/Tasks/Task.h>

#include <QDateTime>

namespace Pellmora {

/// Finds the timed lyrics of a track, from the player's own cache or a lyrics service.
class ShelfLyricsService {
public:
    virtual ~ShelfLyricsService() = default;

    virtual Task<ShelfLyricsLookup> lookup(ShelfLyricsTrack track, ShelfLyricsPlayer player, QDateTime now) = 0;
};

/// Finds nothing, ever.
class InertShelfLyricsService final : public ShelfLyricsService {
public:
    Task<ShelfLyricsLookup> lookup(ShelfLyricsTrack, ShelfLyricsPlayer, QDateTime) override
    {
        co_return ShelfLyricsLookups::NotFound{};
    }
};

} // namespace Pellmora
