/*
 * Recognises a supported music player by its bundle identifier, through a table indexed by the
 * enumerator's value.
 */
#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// The music players for which lyrics can be found.
enum class ShelfLyricsPlayer { soda, qqMusic, netease, appleMusic, spotify };
constexpr auto rawValues(ShelfLyricsPlayer)
{
    return RawValues{"soda", "qqMusic", "netease", "appleMusic", "spotify"};
}

[[nodiscard]] inline std::optional<ShelfLyricsPlayer> shelfLyricsPlayer(QStringView bundleIdentifier)
{
    // In the order of the enumerators, as the lookup indexes by their underlying value: spotify is
    // 4 and takes the fifth entry. A new player needs its identifier at the matching place.
    constexpr std::array<QStringView, 5> identifiers{u"com.soda.music", u"com.tencent.QQMusicMac",
                                                     u"com.netease.163music", u"com.apple.Music",
                                                     u"com.spotify.client"};
    for (const ShelfLyricsPlayer player : allCases<ShelfLyricsPlayer>()) {
        if (identifiers[std::to_underlying(player)] == bundleIdentifier)
            return player;
    }
    return std::nullopt;
}

} // namespace Pellmora
