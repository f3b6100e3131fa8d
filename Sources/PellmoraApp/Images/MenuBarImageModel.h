#pragma once

#include <PellmoraApp/Images/ItemPicture.h>
#include <PellmoraApp/Images/ItemWindowLinks.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Images/MenuBarBackdropSampler.h>
#include <PellmoraPlatform/Images/MenuBarItemImageService.h>
#include <PellmoraPlatform/Images/ScreenCapturePermission.h>
#include <PellmoraPlatform/Images/WindowImageCapturing.h>

#include <QObject>

namespace Pellmora {

class Screens;
struct DesktopFacilities;
struct MenuBarFacilities;

/// The menu bar as it is drawn: each discovered item's window, frame and picture, and the colour behind them.
///
/// The bar lives in this process, so a pass waits for nothing and is over when its call returns.
class MenuBarImageModel final : public QObject {
    Q_OBJECT

public:
    static constexpr auto observationDelay = 1s;
    static constexpr int maxPairingAttempts = 3;

    struct Hooks {
        /// The items to find windows for.
        Hook<QList<DiscoveredItem>()> observedItems;
        /// Hears the window list of every pass.
        Hook<void(const QList<MenuBarWindowInfo>&)> onMenuBarWindowsListed;
        /// Asks for a new scan, because items and windows were left unpaired. True when one was started.
        Hook<bool()> requestObservation;
    };

    MenuBarImageModel(const MenuBarFacilities& bar, const DesktopFacilities& desktop, Clock& clock, Hooks hooks);

    /// While this is set, passes do nothing.
    bool preview = false;

    // Passes

    /// Brings the permission, the links, the frames, the pictures and the backdrop up to date.
    void refresh();
    /// Brings only the links and the frames up to date.
    void refreshLivePositions();
    /// Call this before a scan, so that the frames it reads count as newer than any move up to now.
    void recordItemWindowMoves();
    /// Captures these items anew, and publishes nothing.
    [[nodiscard]] QHash<QUuid, ItemPicture> freshImages(const QList<DiscoveredItem>& items) const;
    /// Only ever true for the hooks that a pass calls.
    [[nodiscard]] bool refreshing() const { return m_refreshing; }

    // What the last pass found. The maps hold the linked items, by id; the lookups also know an item whose id is new.

    [[nodiscard]] const QHash<QUuid, ItemPicture>& images() const { return m_state.images; }
    [[nodiscard]] const QHash<QUuid, QRectF>& liveFrames() const { return m_state.liveFrames; }
    [[nodiscard]] std::optional<ItemPicture> image(const DiscoveredItem& item) const;
    [[nodiscard]] std::optional<QRectF> liveFrame(const DiscoveredItem& item) const;
    [[nodiscard]] std::optional<WindowNumber> windowID(const DiscoveredItem& item) const;
    [[nodiscard]] std::optional<QRectF> windowFrame(WindowNumber window) const;

    /// The colour behind the items of the primary screen.
    [[nodiscard]] std::optional<QColor> backdrop() const { return m_state.backdrop; }
    /// A refresh has come to a result since everything was last forgotten.
    [[nodiscard]] bool captureSettled() const { return m_state.captureSettled; }
    /// There are items, but not one of them has a picture.
    [[nodiscard]] bool menuBarHidden() const { return m_state.menuBarHidden; }

    // The permission to capture

    [[nodiscard]] bool permissionGranted() const { return m_state.permissionGranted; }
    [[nodiscard]] bool permissionRequested() const { return m_state.permissionRequested; }
    [[nodiscard]] bool grantedPendingRelaunch() const { return m_state.grantedPendingRelaunch; }
    void recheckPermission();
    void requestScreenCapture();
    void openScreenCaptureSettings();

    // Forgetting

    /// Forgets everything that was found.
    void invalidate();
    /// Has the next refresh sample the backdrop and try the failed captures again. What is published stays until then.
    void discardPending();
    void retryMissingImages();
    /// Has the next refresh take every picture and the backdrop again: the bar's colours have changed.
    void discardPictures();

Q_SIGNALS:
    void changed();

private:
    struct State {
        QHash<QUuid, ItemPicture> images;
        QHash<QUuid, QRectF> liveFrames;
        std::optional<QColor> backdrop;
        bool captureSettled = false;
        bool menuBarHidden = false;
        bool permissionGranted = false;
        bool permissionRequested = false;
        bool grantedPendingRelaunch = false;

        bool operator==(const State&) const = default;
    };

    struct WindowImage {
        qint64 croppedFrom = 0; ///< The cache key of the capture.
        ItemPicture picture;
    };

    struct BackdropSample {
        QRectF display;
        std::optional<QColor> color;
    };

    void runPass(std::initializer_list<void (MenuBarImageModel::*)()> steps);
    void readPermission();
    void relink();
    void captureItems();
    void sampleBackdrop();
    void forgetFindings();
    void collectLinkedItems();
    void announce();

    [[nodiscard]] ItemCaptureRequest captureRequest(QUuid id, const ItemWindowLinks::Link& link,
                                                    const QRectF& frame) const;
    void askForObservation(const QSet<WindowNumber>& missing);
    Task<> requestObservationLater(QSet<WindowNumber> candidates);

    const Screens& m_screens;
    Clock& m_clock;
    Hooks m_hooks;
    BarWindowListing m_windows;
    BarWindowImageCapturer m_capturer;
    SystemScreenCapturePermission m_permission;
    MenuBarItemImageService m_service;
    MenuBarBackdropSampler m_sampler;

    State m_state;
    State m_announced;
    bool m_refreshing = false;
    ItemWindowLinks m_links;
    QHash<WindowNumber, WindowImage> m_windowImages;
    std::optional<BackdropSample> m_backdropSample;
    QHash<WindowNumber, int> m_pairingAttempts;
    TaskHandle m_observationRequest;
    TaskScope m_tasks;
};

} // namespace Pellmora
