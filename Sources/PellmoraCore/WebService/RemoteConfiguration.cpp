/*
 * Supplies the settings that hold before an answer arrives, answers whether a player may show
 * lyrics, and names the JSON fields.
 */
#include <PellmoraCore/WebService/RemoteConfiguration.h>

#include <PellmoraCore/Identity/CompatibilityRules.h>
#include <PellmoraCore/Shelf/Lyrics/ShelfLyricsPlayer.h>
#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

RemoteConfiguration RemoteConfiguration::builtIn()
{
    const auto& majors = CompatibilityRules::builtInVerifiedMajors;
    return {.verifiedMacOSMajors = {majors.begin(), majors.end()}, .lyricsSources = {}};
}

bool RemoteConfiguration::allowsLyrics(const QString& playerBundleIdentifier) const
{
    const auto player = shelfLyricsPlayer(playerBundleIdentifier);
    const auto rule = player ? lyricsSources.find(rawValue(*player)) : lyricsSources.end();
    // An unknown player and one without a rule both arrive as end(), which must be tested before
    // rule->second is read. Only a stored false refuses.
    return rule == lyricsSources.end() || rule->second;
}

void RemoteConfiguration::describe(Json::Fields& fields)
{
    fields.required("verifiedMacOSMajors", verifiedMacOSMajors);
    fields.required("lyricsSources", lyricsSources);
}

} // namespace Pellmora
