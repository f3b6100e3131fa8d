#include <PellmoraDesktop/Applications/RunningApplications.h>

namespace Pellmora {

RunningApplications::RunningApplications(DesktopApplication own)
    : m_applications{std::move(own)}
{
}

std::optional<DesktopApplication> RunningApplications::find(std::int32_t processID) const
{
    const auto found = std::ranges::find(m_applications, processID, &DesktopApplication::processID);
    return found == m_applications.end() ? std::nullopt : std::optional(*found);
}

std::optional<DesktopApplication> RunningApplications::findByIdentifier(const QString& bundleIdentifier) const
{
    const auto found = std::ranges::find(m_applications, bundleIdentifier, &DesktopApplication::bundleIdentifier);
    return found == m_applications.end() ? std::nullopt : std::optional(*found);
}

DesktopApplication RunningApplications::announce(std::int32_t processID)
{
    const auto known = find(processID);
    return announce(known ? *known : describe(processID, {}));
}

DesktopApplication RunningApplications::announce(const DesktopApplication& application)
{
    enter(application, &Presence::announcements);
    return find(application.processID).value_or(application);
}

void RunningApplications::withdraw(std::int32_t processID)
{
    leave(processID, &Presence::announcements);
}

bool RunningApplications::setActivationPolicy(ActivationPolicy policy)
{
    m_applications.first().activationPolicy = policy;
    updateMenuBarOwner();
    return true;
}

void RunningApplications::addWindow(std::int32_t processID, const QStringList& windowClasses)
{
    const auto known = find(processID);
    enter(known ? *known : describe(processID, windowClasses), &Presence::windows);
}

void RunningApplications::removeWindow(std::int32_t processID)
{
    leave(processID, &Presence::windows);
}

void RunningApplications::setFrontmost(std::int32_t processID)
{
    const auto previous = frontmost();
    const auto next = find(processID);
    if (previous == next)
        return;

    m_frontmost = next ? processID : 0;
    if (next) {
        m_recentlyFrontmost.removeOne(processID);
        m_recentlyFrontmost.prepend(processID);
    }
    updateMenuBarOwner();
    if (previous)
        Q_EMIT deactivated(*previous);
    if (next)
        Q_EMIT activated(*next);
}

void RunningApplications::enter(const DesktopApplication& application, int Presence::* reason)
{
    const std::int32_t processID = application.processID;
    if (processID == own().processID)
        return;

    const bool isNew = !m_presence.contains(processID);
    if (isNew)
        m_applications.append(application);
    ++(m_presence[processID].*reason);
    if (reason == &Presence::windows)
        updatePolicy(processID);
    if (isNew)
        Q_EMIT launched(find(processID).value_or(application));
}

void RunningApplications::leave(std::int32_t processID, int Presence::* reason)
{
    const auto application = find(processID);
    if (!application || m_presence.value(processID).*reason == 0)
        return;

    Presence& presence = m_presence[processID];
    --(presence.*reason);
    if (presence.windows > 0 || presence.announcements > 0) {
        if (reason == &Presence::windows)
            updatePolicy(processID);
        return;
    }

    const bool wasFrontmost = m_frontmost == processID;
    if (wasFrontmost)
        m_frontmost = 0;
    m_presence.remove(processID);
    m_applications.removeOne(*application);
    m_recentlyFrontmost.removeOne(processID);
    updateMenuBarOwner();
    if (wasFrontmost)
        Q_EMIT deactivated(*application);
    Q_EMIT terminated(*application);
}

void RunningApplications::updatePolicy(std::int32_t processID)
{
    const bool hasWindows = m_presence.value(processID).windows > 0;
    const auto application = std::ranges::find(m_applications, processID, &DesktopApplication::processID);
    application->activationPolicy = hasWindows ? ActivationPolicy::regular : ActivationPolicy::accessory;
    updateMenuBarOwner();
}

void RunningApplications::updateMenuBarOwner()
{
    const auto found = std::ranges::find_if(m_recentlyFrontmost, [this](std::int32_t processID) {
        const auto application = find(processID);
        return application && application->activationPolicy == ActivationPolicy::regular;
    });
    const std::int32_t owner = found == m_recentlyFrontmost.end() ? 0 : *found;
    if (std::exchange(m_menuBarOwner, owner) != owner)
        Q_EMIT menuBarOwnerChanged();
}

} // namespace Pellmora

#include "moc_RunningApplications.cpp"
