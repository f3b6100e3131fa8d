/*
 * Ties each setting of the smaller features to its JSON key, in one description that serves both
 * reading and writing. The key is the stored name, so renaming one loses touch with the values
 * saved under it.
 */
#include <PellmoraCore/Shelf/ShelfExtraPreferences.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

void ShelfExtraPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("gesturesEnabled", gesturesEnabled);
    fields.forgiving("deviceUseIndicatorEnabled", deviceUseIndicatorEnabled);
    fields.forgiving("focusMinutes", focusMinutes);
    fields.forgiving("agentApprovalsEnabled", agentApprovalsEnabled);
    fields.forgivingList("watchedItems", watchedItems);
    fields.forgiving("autoTrayDownloads", autoTrayDownloads);
    fields.forgiving("autoTrayScreenshots", autoTrayScreenshots);
    fields.forgiving("lyricsEnabled", lyricsEnabled);
    fields.forgiving("companionEnabled", companionEnabled);
    fields.forgiving("companionKind", companionKind);
}

} // namespace Pellmora
