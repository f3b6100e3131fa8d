#pragma once

#include <PellmoraApp/Layout/LayoutBoard.h>

namespace Pellmora {

class ItemGroups;
class ItemRelocation;
class LayoutMirror;
class MenuBarImageModel;

/// What the mirror's sections are made of.
struct MirrorSources {
    const LayoutMirror& mirror;
    const ItemRelocation& relocation;
    const MenuBarImageModel& images;
    const ItemGroups& groups;
};

/// The sections as the live mirror shows them: without the members of groups, which have rows of their own, and with
/// an item that is being moved at the place where it was dropped.
[[nodiscard]] LayoutBoard::Sections mirrorSections(const MirrorSources& sources);

} // namespace Pellmora
