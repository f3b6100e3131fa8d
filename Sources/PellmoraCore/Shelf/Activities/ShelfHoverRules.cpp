/*
 * Stateless yes-or-no answers about hovering, the hotkey and the search field, computed from the
 * arguments alone, so the caller does the timing and passes in what it has observed.
 */
#include <PellmoraCore/Shelf/Activities/ShelfHoverRules.h>

#include <PellmoraCore/Shelf/ShelfPreferences.h>

namespace Pellmora::ShelfHoverRules {

bool opensTray(const ShelfPresentationState& state, const ShelfPreferences& preferences, bool suppressed,
               bool mouseHeld, bool pointerOnCompanion)
{
    // Collapsed covers compact and idle, so an island already grown into a card or the tray is
    // refused here.
    return preferences.display.nonNotchHoverOpensTray && preferences.tray.enabled && !suppressed && !mouseHeld
           && state.isCollapsed() && !pointerOnCompanion;
}

bool hotkeyPeeks(const std::optional<ShelfScreen>& screen)
{
    return screen && !screen->hasNotch();
}

bool searchTakesFocus(bool peeking, bool openedForFiles)
{
    return !peeking && !openedForFiles;
}

bool inputBlocksAutoClose(const QString& text, bool autoFocused)
{
    return !autoFocused || !text.isEmpty();
}

} // namespace Pellmora::ShelfHoverRules
