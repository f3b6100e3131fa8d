#pragma once

#include <PellmoraDesktop/Input/InputEvent.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QString>
#include <QUuid>

namespace Pellmora {

class Accessibility;
class Admission;
class AppDocument;
class Clock;
class InputReleaseWaiter;
class LayoutMirror;
class LayoutModel;
class MenuBarImageModel;
class MenuBarItemClicker;
class RunningApplications;
class Screens;
class TemporaryPlacement;
class TemporaryShows;
class WindowList;

/// Makes an item act as if the user had clicked it in the menu bar. One that can't be seen is first moved into view,
/// and goes back by itself afterwards. A refusal reaches the user as the hub's `openRefused`.
class ItemOpener {
public:
    /// What it looks at, moves and clicks.
    struct Parts {
        AppDocument& document;
        const LayoutMirror& mirror;
        const LayoutModel& layout;
        const MenuBarImageModel& images;
        const Admission& admission;
        TemporaryShows& temporaryShows;
        TemporaryPlacement& temporaryPlacement;
        InputReleaseWaiter& openWaiter;
        MenuBarItemClicker& itemClicker;
        const Accessibility& accessibility;
        const WindowList& windows;
        const Screens& screens;
        const RunningApplications& applications;
        Clock& clock;
    };

    explicit ItemOpener(Parts parts);

    /// Abandons an earlier request that is still waiting.
    void openItem(const QUuid& id, MouseButton button = MouseButton::left);

    /// An item is on its way into view, to be clicked there.
    [[nodiscard]] bool hasPendingOpen() const { return m_pendingOpen.has_value(); }

    // The two ends of that way, as the layout model reports them.
    Task<> relocationFinished(bool completed);
    void layoutBecameIdle() { abandonPendingOpen(); }

    /// Forgets every request that has not come to its click.
    void stop();

private:
    struct Request {
        QUuid id;
        MouseButton button = MouseButton::left;
        std::optional<std::uint32_t> window{};
        bool waited = false; ///< It has had its wait for the menu bar to be free.
    };

    void open(Request request);
    void abandonWaits();
    void openWhenReleased(const Request& request);
    Task<> openWhenFree(Request request);
    [[nodiscard]] std::optional<QString> busyReason() const;
    [[nodiscard]] bool isHidden(const QUuid& id) const;
    void bringIntoView(Request request);
    [[nodiscard]] std::optional<std::uint32_t> windowOf(const QUuid& id) const;
    Task<> clickShownItem(Request request);
    Task<std::optional<std::uint32_t>> clickForPopup(Request request);
    void abandonPendingOpen();
    void dropPendingOpen();
    void refuseOpenLater(const QString& sentence);

    Parts m_parts;
    std::optional<Request> m_pendingOpen;
    TaskHandle m_openWhenFree;
    TaskHandle m_click; ///< Of an item that needed no move.
    TaskScope m_tasks;
};

} // namespace Pellmora
