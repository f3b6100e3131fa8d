/*
 * Holds at most one focus session and ends it either early, through `stop`, or when its time is
 * up, through `evaluate`. The session is replaced before the hooks run, so whatever they trigger
 * already sees the new state.
 */
#include <PellmoraShelf/Model/ShelfFocusTimer.h>

namespace Pellmora {

ShelfFocusTimer::ShelfFocusTimer(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

bool ShelfFocusTimer::isFinishedShown() const
{
    // Checking the session first means that a restart during the card's 8 seconds ends the
    // finished state at once.
    return !m_session && m_hooks.hasLease(ShelfActivityKind::focus);
}

void ShelfFocusTimer::start()
{
    if (!m_hooks.isRunning())
        return;
    setSession(ShelfFocusSession::starting(m_hooks.now(), m_hooks.focusMinutes()));
    m_hooks.onFocusChange(true);
    m_hooks.reselect();
    m_hooks.presentationChanged();
}

void ShelfFocusTimer::stop()
{
    if (!m_session)
        return;
    setSession(std::nullopt);
    m_hooks.onFocusChange(false);
    m_hooks.reselect();
    m_hooks.presentationChanged();
}

void ShelfFocusTimer::evaluate()
{
    if (!m_session || !m_session->isFinished(m_hooks.now()))
        return;
    setSession(std::nullopt);
    m_hooks.onFocusChange(false);
    if (m_hooks.hapticsEnabled())
        m_hooks.playHaptic(ShelfHaptics::Pattern::generic);
    m_hooks.show(ShelfActivityKind::focus, finishedCardDuration);
}

void ShelfFocusTimer::setSession(std::optional<ShelfFocusSession> session)
{
    m_session = std::move(session);
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_ShelfFocusTimer.cpp"
