#pragma once

#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraPlatform/Sections/NativeSectionDriver.h>

namespace Pellmora {

class DiscoveryModel;
class MenuBarImageModel;
class Screens;
class ShownItemsSwapper;
class TemporaryShows;
class WindowListing;

/// How our own icon appears among the discovered items.
namespace OwnStatusItemStates {

struct Hidden {};
struct Unobserved {};

} // namespace OwnStatusItemStates

using OwnStatusItemState = std::variant<OwnStatusItemStates::Hidden, OwnStatusItemStates::Unobserved, DiscoveredItem>;

/// The menu bar as it stands now: which items there are, where they are, and so which section each is in.
class LayoutMirror {
public:
    struct Parts {
        const DiscoveryModel& discovery;
        const MenuBarImageModel& images;
        const NativeSectionDriver& sectionDriver;
        const ShownItemsSwapper& swapper;
        const TemporaryShows& temporaryShows;
        const WindowListing& windows;
        const Screens& screens;
    };

    explicit LayoutMirror(Parts parts);

    /// How our icon stands. The icon comes and goes with its window, which is built after the hub; until then, and
    /// once it is gone, the icon is hidden.
    [[nodiscard]] OwnStatusItemState ownStatusItem() const;
    void setOwnStatusItem(std::optional<Hook<OwnStatusItemState()>> source) { m_ownStatusItem = std::move(source); }

    /// Our own icon, while it is observed.
    [[nodiscard]] std::optional<DiscoveredItem> ownItem() const;
    /// The items on display, then our own icon.
    [[nodiscard]] QList<DiscoveredItem> mirrorItems() const;
    [[nodiscard]] std::optional<DiscoveredItem> displayItem(const QUuid& runtimeID) const;
    /// Where the item's window is, or else where the last scan saw the item.
    [[nodiscard]] std::optional<QRectF> frame(const DiscoveredItem& item) const;
    /// The item's address for a move. None while its window is unknown.
    [[nodiscard]] std::optional<LayoutItemReference> reference(const DiscoveredItem& item) const;
    [[nodiscard]] std::optional<DiscoveredItem> leftmostPinned(const QList<DiscoveredItem>& items) const;

    [[nodiscard]] LayoutBoard::Sections liveMirror() const { return split(mirrorItems()); }
    /// The run-time ids of `liveMirror`.
    [[nodiscard]] QMap<ItemRegion, QList<QUuid>> liveRows() const;
    [[nodiscard]] LayoutBoard::Sections split(const QList<DiscoveredItem>& items) const;

    [[nodiscard]] std::optional<BoundaryWindows> cachedBoundaryIDs() const { return m_boundaryIDs; }
    /// None unless both boundaries are known.
    [[nodiscard]] std::optional<LayoutBoard::Boundaries> boundaries() const;
    void noteBoundaries(const QList<MenuBarWindowInfo>& windows);
    void forgetBoundaries() { m_boundaryIDs.reset(); }

    /// Swapped or temporarily shown items stand where nobody wants them to stay.
    [[nodiscard]] bool itemsAreDisplaced() const;
    /// False under a full-screen window, for example.
    [[nodiscard]] bool menuBarOnScreen() const;

private:
    Parts m_parts;
    std::optional<Hook<OwnStatusItemState()>> m_ownStatusItem;
    std::optional<BoundaryWindows> m_boundaryIDs;
};

} // namespace Pellmora
