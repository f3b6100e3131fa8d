#pragma once

#include <PellmoraCore/Layout/Coordinator/LayoutDriving.h>
#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraPlatform/Input/MenuBarInputSession.h>
#include <PellmoraPlatform/Layout/LayoutWindows.h>

namespace Pellmora {

class MenuBarDiscovery;

/// Carries out the layout coordinator's moves on the live menu bar: binds items to their windows, reads where those
/// are, and drags them.
class NativeLayoutDriver final : public LayoutDriving {
public:
    using FrameLookup = Hook<std::optional<QRectF>(QUuid)>;

    /// The spacer that makes room for the shelf, which its owner shows and moves.
    struct ShelfSpacerHooks {
        Hook<std::optional<QRectF>()> frame;
        Hook<bool()> canMove;
        Hook<Task<>(double width)> prepare; ///< Shows the spacer at that width.
    };

    /// Discovery doesn't know our own items, so their owners answer for them.
    struct Hooks {
        FrameLookup paletteFrame; ///< Spacers, groups and widgets.
        FrameLookup entryFrame; ///< The Pellmora icon.
        /// Without it, every operation of the shelf spacer is refused.
        std::optional<ShelfSpacerHooks> shelfSpacer;
    };

    NativeLayoutDriver(MenuBarDiscovery& discovery, NativeSectionDriver& sections, MenuBarFacilities menuBar,
                       DesktopFacilities desktop, Clock& clock, Hooks hooks);

    /// Whether the bar is showing, and not pushed away by a full-screen window.
    [[nodiscard]] static bool menuBarOnScreen(const QList<MenuBarWindowInfo>& among, const Screens& screens);

    /// Swallows the user's clicks while an operation runs. Read at each preparation.
    bool suppressesClicks = false;

    Task<LayoutSnapshot> prepare(QList<LayoutItemReference> binding) override;
    Task<LayoutSnapshot> prepareShelfSpacer(QList<LayoutItemReference> binding, QRectF zone) override;
    Task<LayoutSnapshot> observe() override;
    Task<LayoutFrames> frames(QList<LayoutNodeID> nodes) override;
    Task<bool> send(QUuid target, LayoutSlot slot, double offset) override;
    Task<bool> send(OwnControl control, LayoutSlot slot, double offset) override;
    Task<> cleanup() override;
    Task<> finish() override;
    void cancel() override;

private:
    using Bound = LayoutWindows::Bound;
    using Reasons = QHash<QUuid, QString>;

    Task<> awaitAdmission();
    Task<> showShelfSpacer(QRectF zone);
    void startInput();

    [[nodiscard]] Reasons bindAll(const QList<LayoutItemReference>& binding);
    [[nodiscard]] Reasons bindShelfAnchors(QList<LayoutItemReference> candidates);
    [[nodiscard]] Bound bind(const LayoutItemReference& reference, const QList<MenuBarWindowInfo>& windows);

    [[nodiscard]] QList<LayoutNode> observeNodes();
    [[nodiscard]] QList<MenuBarWindowInfo> allWindows() const { return m_listing.menuBarWindows(false); }
    [[nodiscard]] std::optional<MenuBarWindowInfo> findShelfSpacer(const QList<MenuBarWindowInfo>& among) const;
    [[nodiscard]] bool shelfSpacerMayMove() const { return m_hooks.shelfSpacer && m_hooks.shelfSpacer->canMove(); }
    [[nodiscard]] std::optional<QRectF> shelfSpacerFrame() const;
    void requireMovableShelfSpacer() const;

    Task<Bound> windowOf(OwnControl control);
    Task<bool> drag(Bound moved, LayoutSlot slot, double offset);

    MenuBarDiscovery& m_discovery;
    NativeSectionDriver& m_sections;
    DesktopFacilities m_desktop;
    Clock& m_clock;
    Hooks m_hooks;
    BarWindowListing m_listing;
    BarWindowGeometryReader m_geometry;
    MenuBarInputSession m_input;
    LayoutWindows m_windows;
    bool m_shelfSpacerOperation = false; ///< While set, nothing but the spacer moves.
    bool m_shelfSpacerCancelled = false;
};

} // namespace Pellmora
