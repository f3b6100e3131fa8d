#pragma once

#include <PellmoraDesktop/Tray/Parsing/TrayMenuEntry.h>
#include <PellmoraDesktop/Tray/RemoteObject.h>
#include <PellmoraFoundation/Tasks/RefreshLoop.h>

namespace Pellmora {

/// One showing of a tray item's `com.canonical.dbusmenu` menu: fetches its entries, follows them while it lives, and
/// tells the program what the user does. The menu itself has the id 0.
class RemoteTrayMenu : public QObject {
    Q_OBJECT

public:
    RemoteTrayMenu(RemoteObject remote, Clock& clock);

    /// Lets the program prepare a menu or submenu, then fetches the entries whatever it answered.
    void open(int id);
    void close(int id) const;
    void choose(int id) const;

Q_SIGNALS:
    void fetched(const Pellmora::TrayMenuEntry& root);
    /// The program sent an error, or nothing in time.
    void fetchFailed();

private Q_SLOTS:
    void requestRefresh();

private:
    Task<> prepare(int id);
    Task<> refresh();
    void sendEvent(int id, const QString& event) const;

    RemoteObject m_remote;
    bool m_isPrepared = false;
    RefreshLoop m_refreshes;
    TaskScope m_tasks;
};

} // namespace Pellmora
