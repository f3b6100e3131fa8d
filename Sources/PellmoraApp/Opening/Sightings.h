#pragma once

#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>

#include <QSet>

namespace Pellmora {

class Cursor;
class LayoutMirror;
class MenuBarImageModel;
class WindowList;

/// What the user can see at this moment, and where they look.
namespace Sightings {

/// Where the items' windows are, and where the screens.
struct Sources {
    const Screens& screens;
    const WindowList& windows;
    const LayoutMirror& mirror;
    const MenuBarImageModel& images;
};

/// The screen under the pointer, else the active one.
[[nodiscard]] std::optional<Screen> pointerScreen(const Screens& screens, const Cursor& cursor);
[[nodiscard]] QSet<std::uint32_t> onScreenWindowIDs(const WindowList& windows);

/// The items whose windows are on some screen.
[[nodiscard]] QSet<QUuid> seenItems(const Sources& sources, const QList<DiscoveredItem>& items);

/// The items that have a window and still aren't seen, as behind a notch. None when nothing at all is seen.
[[nodiscard]] QList<DiscoveredItem> covered(const MenuBarImageModel& images, QList<DiscoveredItem> items,
                                            const QSet<QUuid>& seen);

/// `among` is the visible section.
[[nodiscard]] bool isCovered(const Sources& sources, const QUuid& id, QList<DiscoveredItem> among);

} // namespace Sightings

} // namespace Pellmora
