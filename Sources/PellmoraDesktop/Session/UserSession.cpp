#include <PellmoraDesktop/Session/UserSession.h>

namespace Pellmora {

void UserSession::setActive(bool active)
{
    if (std::exchange(m_active, active) != active)
        Q_EMIT activeChanged(active);
}

void UserSession::setLocked(bool locked)
{
    if (std::exchange(m_locked, locked) != locked)
        Q_EMIT lockedChanged(locked);
}

void UserSession::setScreensAwake(bool awake)
{
    if (std::exchange(m_screensAwake, awake) != awake)
        Q_EMIT screensAwakeChanged(awake);
}

void UserSession::setMachineAwake(bool awake)
{
    if (std::exchange(m_machineAwake, awake) != awake)
        Q_EMIT machineAwakeChanged(awake);
}

} // namespace Pellmora

#include "moc_UserSession.cpp"
