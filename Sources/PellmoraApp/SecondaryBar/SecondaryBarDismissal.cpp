/*
 * Watches for mouse presses and for a change of the active application, and puts each to the
 * hooks, which decide whether it closes the bar. Both handlers read the stored hooks unchecked, so
 * they may run only after `start` has filled them.
 */
#include <PellmoraApp/SecondaryBar/SecondaryBarDismissal.h>

#include <PellmoraDesktop/Applications/RunningApplications.h>

namespace Pellmora {

SecondaryBarDismissal::SecondaryBarDismissal(EventHub& events, const RunningApplications& applications)
    : m_events(events)
    , m_applications(applications)
{
}

void SecondaryBarDismissal::start(Hooks hooks)
{
    using enum InputEventType;
    // The earlier connection has to go first: with two on the same observer, one activation would
    // call `dismiss` twice.
    stop();
    m_hooks.emplace(std::move(hooks));
    m_mouseMonitor = m_events.addTap({leftMouseDown, rightMouseDown, otherMouseDown},
                                     [this](const InputEvent& event) { pressed(event); });
    QObject::connect(&m_applications, &RunningApplications::activated, &m_activationObserver,
                     [this](const DesktopApplication& application) { activated(application.processID); });
}

void SecondaryBarDismissal::stop()
{
    m_mouseMonitor.reset();
    m_applications.disconnect(&m_activationObserver);
}

void SecondaryBarDismissal::pressed(const InputEvent& event) const
{
    // The press with which we move an item, perhaps back into hiding, is not the user's.
    if (event.sourceProcessID != 0 || m_hooks->ignores(event.location, event.type == InputEventType::leftMouseDown))
        return;
    if (m_hooks->isEnabled() || m_hooks->alwaysDismissesAt(event.location))
        m_hooks->dismiss();
}

void SecondaryBarDismissal::activated(std::int32_t processID) const
{
    // Bringing our own application to the front is not turning away.
    if (processID != m_applications.own().processID && m_hooks->isEnabled())
        m_hooks->dismiss();
}

} // namespace Pellmora
