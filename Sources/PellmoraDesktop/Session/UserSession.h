#pragma once

#include <QObject>

namespace Pellmora {

/// Whether the user's login session is in front, unlocked and awake. It is all of these until a subclass learns better.
class UserSession : public QObject {
    Q_OBJECT

public:
    /// False while another user's session has the console.
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] bool isLocked() const { return m_locked; }
    [[nodiscard]] bool screensAwake() const { return m_screensAwake; }
    [[nodiscard]] bool machineAwake() const { return m_machineAwake; }

    /// Whether the user can see and operate the desktop.
    [[nodiscard]] bool isAvailable() const { return m_active && !m_locked && m_screensAwake && m_machineAwake; }

Q_SIGNALS:
    void activeChanged(bool active);
    void lockedChanged(bool locked);
    void screensAwakeChanged(bool awake);
    void machineAwakeChanged(bool awake);

protected:
    void setActive(bool active);
    void setLocked(bool locked);
    void setScreensAwake(bool awake);
    void setMachineAwake(bool awake);

private:
    bool m_active = true;
    bool m_locked = false;
    bool m_screensAwake = true;
    bool m_machineAwake = true;
};

} // namespace Pellmora
