#pragma once

#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>

#include <QSet>

namespace Pellmora {

class AppModel;

/// What the user can see at this moment, and where they look.
namespace Sightings {

/// The screen under the pointer, else the active one.
[[nodiscard]] std::optional<Screen> pointerScreen(const AppModel& model);
[[nodiscard]] QSet<std::uint32_t> onScreenWindowIDs(const AppModel& model);

/// The items whose windows are on some screen.
[[nodiscard]] QSet<QUuid> seenItems(const AppModel& model, const QList<DiscoveredItem>& items);

/// The items that have a window and still aren't seen, as behind a notch. None when nothing at all is seen.
[[nodiscard]] QList<DiscoveredItem> covered(const AppModel& model, QList<DiscoveredItem> items,
                                            const QSet<QUuid>& seen);

/// `among` is the visible section.
[[nodiscard]] bool isCovered(const AppModel& model, const QUuid& id, QList<DiscoveredItem> among);

} // namespace Sightings

} // namespace Pellmora
