#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <PellmoraFoundation/Time.h>

#include <QString>

#include <optional>

namespace Pellmora {

struct ShelfPreferences;

/// How long the pointer and the held hotkey must wait before the shelf answers them, and the small decisions of
/// hovering: whether a hover opens the tray, whether a hotkey may peek, and when the tray's search field holds it open.
namespace ShelfHoverRules {

/// The pointer must rest on the island this long before it counts as hovering.
inline constexpr Duration arrivalDelay = 150ms;
/// A hover must last this long before the tray opens as a peek.
inline constexpr Duration trayDwell = 350ms;
/// The close delay after the pointer leaves the island of a screen without a notch, in some states, in seconds.
inline constexpr double quickLeaveDelay = 0.3;
/// A hotkey released earlier than this pins the tray; held longer, the tray is a peek that closes on release.
inline constexpr Duration hotkeyPeekHold = 350ms;

/// Whether a hover that has dwelt long enough on an island in `state` opens the tray.
[[nodiscard]] bool opensTray(const ShelfPresentationState& state, const ShelfPreferences& preferences, bool suppressed,
                             bool mouseHeld, bool pointerOnCompanion);

/// Only a screen without a notch may show a peek on a held hotkey.
[[nodiscard]] bool hotkeyPeeks(const std::optional<ShelfScreen>& screen);

/// The search field takes the keyboard only in a tray that the user opened to stay.
[[nodiscard]] bool searchTakesFocus(bool peeking, bool openedForFiles);

/// A field the user clicked into always holds the tray open; one focused automatically only while it has text.
[[nodiscard]] bool inputBlocksAutoClose(const QString& text, bool autoFocused);

} // namespace ShelfHoverRules

} // namespace Pellmora
