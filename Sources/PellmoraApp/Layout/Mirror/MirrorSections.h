#pragma once

#include <PellmoraApp/Layout/LayoutBoard.h>

namespace Pellmora {

class AppModel;

/// The sections as the live mirror shows them: without the members of groups, which have rows of their own, and with
/// an item that is being moved at the place where it was dropped.
[[nodiscard]] LayoutBoard::Sections mirrorSections(const AppModel& model);

} // namespace Pellmora
