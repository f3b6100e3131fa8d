#pragma once

#include <PellmoraDesktop/Tray/RemoteTrayItem.h>
#include <PellmoraDesktop/Tray/StandInWindow.h>
#include <PellmoraDesktop/Tray/TrayPresence.h>

namespace Pellmora {

class RemoteTrayMenu;
class TrayMenu;
struct TrayMenuEntry;
struct TrayRegistration;

/// A tray item's presence on the menu bar: it enters when the program first answers, and turns clicks into the
/// program's actions and menu.
class HostedTrayItem : public QObject {
public:
    HostedTrayItem(const QDBusConnection& bus, const TrayRegistration& registration, TrayDependencies dependencies);
    ~HostedTrayItem() override;

private:
    struct Owner {
        std::int32_t processID;
        QString identifier;
        xcb_window_t standIn; ///< The other tray's window that holds the program's.
    };

    [[nodiscard]] std::optional<Owner> windowOwner() const;
    void enterBar();
    void update();
    [[nodiscard]] StatusItem& item() const { return m_presence->item(); }

    [[nodiscard]] bool wantsMenu(Qt::MouseButton button) const;
    void press(const StatusItemClick& click);
    void release(const StatusItemClick& click);

    void openMenu();
    void showEntries(const TrayMenuEntry& root);
    void abandonMenu();
    void discardMenu();

    TrayDependencies m_dependencies;
    std::int32_t m_processID;
    RemoteTrayItem m_remote;
    std::optional<TrayPresence> m_presence;
    std::optional<StandInWindow> m_standIn;
    /// A new title or tool tip leaves the picture alone, which is dear to make and to paint.
    std::optional<TrayIcon> m_shownIcon;

    // Set while the menu is expected or open.
    TrayMenu* m_menu = nullptr;
    RemoteTrayMenu* m_remoteMenu = nullptr;
};

} // namespace Pellmora
