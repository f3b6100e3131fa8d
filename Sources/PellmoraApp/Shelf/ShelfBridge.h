#pragma once

#include <PellmoraApp/Shelf/ShelfCompanionPlacement.h>
#include <PellmoraApp/Shelf/ShelfItemWatch.h>
#include <PellmoraApp/Shelf/ShelfMenuBarPage.h>
#include <PellmoraApp/Shelf/ShelfRuntime.h>

#include <QObject>

namespace Pellmora {

class Accessibility;
class AppDocument;
class Clock;
class Cursor;
class DesktopTheme;
class ItemBindings;
class ItemOpener;
class LayoutMirror;
class MenuBarImageModel;
class PowerState;
class Screens;
class SecondaryBar;
class TriggerModel;
class WindowList;
class WindowRequests;

/// Brings the shelf to life the first time it is enabled outside the preview, keeps it in step with the preferences in
/// force, and gives it what only the menu bar manager knows: the hidden items for the tray, a seat for the companion
/// and the looks of the watched items. The shelf reaches back only through its host hooks.
class ShelfBridge final : public QObject {
    Q_OBJECT

public:
    struct Parts {
        AppDocument& document;
        TriggerModel& triggers;
        ItemOpener& itemOpener;
        WindowRequests& windowRequests;
        const SecondaryBar& secondaryBar;
        const LayoutMirror& mirror;
        MenuBarImageModel& images;
        const ItemBindings& bindings;
        const PowerState& power;
        const Accessibility& accessibility;
        const Screens& screens;
        const Cursor& cursor;
        const DesktopTheme& theme;
        const WindowList& windows;
        Clock& clock;
        /// Absent where the program can't run a shelf, as in the interface preview's own model.
        const ShelfRuntime::Factory& makeShelf;
    };

    explicit ShelfBridge(Parts parts);
    ~ShelfBridge() override;

    /// Makes and starts the shelf when it is first enabled outside the preview; once it is started, applies the
    /// preferences in force and starts or stops the loops that feed it. The shell calls it once the program is up;
    /// saved preferences and the preview's switch call it by themselves.
    void sync();
    /// Stops the loops and the shelf's services. The program is about to end.
    void stop();

    [[nodiscard]] bool isStarted() const { return m_runtime != nullptr; }
    /// None until the shelf is started.
    [[nodiscard]] ShelfModel* shelf() const { return m_runtime ? &m_runtime->model() : nullptr; }

    [[nodiscard]] const ShelfMenuBarPage& menuBarPage() const { return m_menuBarPage; }
    [[nodiscard]] const ShelfCompanionPlacement& companionPlacement() const { return m_companion; }
    [[nodiscard]] const ShelfItemWatch& itemWatch() const { return m_itemWatch; }

private:
    [[nodiscard]] ShelfHost host();
    void syncLoops();
    [[nodiscard]] bool canPresent() const;

    Parts m_parts;
    ShelfMenuBarPage m_menuBarPage;
    ShelfCompanionPlacement m_companion;
    ShelfItemWatch m_itemWatch;
    std::unique_ptr<ShelfRuntime> m_runtime;
    bool m_wasPreview = false;
    bool m_stopped = false;
};

} // namespace Pellmora
