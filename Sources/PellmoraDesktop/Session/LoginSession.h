#pragma once

#include <PellmoraDesktop/Session/UserSession.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QVariantMap>

namespace Pellmora {

class X11Connection;

/// The session as logind, the desktop's screen locker and the X server's screen saver report it.
class LoginSession final : public UserSession {
    Q_OBJECT

public:
    explicit LoginSession(X11Connection& x11);

    /// Asks the screen locker, or else logind, to lock the screen. Whether one of them took the request.
    static Task<bool> requestLock();

private Q_SLOTS:
    void prepareForSleep(bool sleeps) { setMachineAwake(!sleeps); }
    void takeProperties(const QString& interface, const QVariantMap& properties);
    void takeLockerState(bool active);
    void takeLockRequest() { takeLockRequest(true); }
    void takeUnlockRequest() { takeLockRequest(false); }

private:
    Task<> followLogind();
    Task<> followLocker(QString service);
    void followScreenSaver(X11Connection& x11);
    void takeLockRequest(bool locks);
    void updateLocked();

    bool m_lockedHint = false;
    bool m_lockerActive = false;
    /// logind asked the session to lock, and nothing has unlocked it since.
    bool m_lockRequested = false;
    TaskScope m_tasks;
};

} // namespace Pellmora
