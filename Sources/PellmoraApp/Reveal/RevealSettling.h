#pragma once

#include <PellmoraCore/Reveal/ShownItemsSwap.h>
#include <PellmoraCore/Sections/SectionVisibility.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>

#include <QRectF>

namespace Pellmora {

class Admission;
class AppDocument;
class Clock;
class CommandDrag;
class DiscoveryModel;
class ItemRelocation;
class LayoutMirror;
class LayoutModel;
class MenuBarImageModel;
class MenuCover;
class Screens;
class SectionCommands;
class SectionModel;
class ShownItemsSwapper;
class TemporaryShows;
class TriggerShows;

/// Makes revealed items reachable: once they are laid out, shown items step aside if there is no room, and the
/// application menus are covered if the items run into them. Collapsing undoes both.
class RevealSettling {
public:
    /// What it reads and drives.
    struct Parts {
        const AppDocument& document;
        SectionModel& sections;
        SectionCommands& sectionCommands;
        LayoutModel& layout;
        const LayoutMirror& mirror;
        MenuBarImageModel& images;
        const DiscoveryModel& discovery;
        const Admission& admission;
        ItemRelocation& relocation;
        ShownItemsSwapper& swapper;
        const TemporaryShows& temporaryShows;
        const CommandDrag& commandDrag;
        MenuCover& menuCover;
        TriggerShows& triggerShows;
        const Screens& screens;
        Clock& clock;
    };

    explicit RevealSettling(Parts parts);

    /// A section operation has ended.
    void sectionsSettled(std::optional<SectionVisibility> visibility);

    /// Moves an item for the swapper, without saving its new place. True when it moved.
    Task<bool> placeTransiently(QUuid id, ShownItemsSwap::Anchor anchor, RelocationSide side);
    /// False when the time is up, or at once when moving is refused for a reason that won't pass.
    Task<bool> waitUntilRelocatable(Duration limit);

    /// The hidden section of the real menu bar is shown, or may be.
    [[nodiscard]] bool isRevealed() const;
    /// The left edges of the visible and the revealed items.
    [[nodiscard]] QList<double> shownMinXs() const;

private:
    Task<> revealSettled();
    Task<> readRevealedPositions();
    [[nodiscard]] bool needsRoom() const;
    [[nodiscard]] QList<ItemRegion> revealedRegions() const;
    [[nodiscard]] QList<double> liveEdges(const QList<ItemRegion>& regions, qreal (QRectF::*edge)() const) const;
    [[nodiscard]] QList<ShownItemsSwap::Node> swapNodes() const;

    Parts m_parts;
    std::optional<SectionVisibility> m_lastVisibility;
    TaskScope m_tasks;
};

} // namespace Pellmora
