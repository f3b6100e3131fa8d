#pragma once

#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class MenuBarImageModel;
struct DiscoveredItem;

/// What ItemGlyph.qml shows of a running item. A presenter that uses this follows the image model.
[[nodiscard]] ViewRecord itemGlyph(const DiscoveredItem& item, const MenuBarImageModel& images);

} // namespace Pellmora
