#include <PellmoraPlatform/Reveal/MenuBarOwnership.h>

#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraPlatform/Presence/DockPresence.h>

namespace Pellmora {

namespace {

/// The value may be a number or a word such as "YES" or "false".
bool autoHidesMenuBar(const QVariant& preference)
{
    const QString text = preference.toString().trimmed().toLower();
    return text.startsWith(u'y') || text.startsWith(u't') || text.toDouble() != 0;
}

} // namespace

MenuBarOwnership::MenuBarOwnership(RunningApplications& applications, DockPresence& dock, const Defaults& defaults)
    : m_applications(applications)
    , m_dock(dock)
    , m_defaults(defaults)
{
}

bool MenuBarOwnership::take()
{
    if (m_isTaken)
        return true;
    const auto frontmost = m_applications.frontmost();
    if (autoHidesMenuBar(m_defaults.value(u"_HIHideMenuBar"_s)) || !m_dock.claim(DockPresence::Claim::menuBarOwnership))
        return false;

    const auto ownProcess = m_applications.own().processID;
    if (frontmost && frontmost->processID != ownProcess)
        m_previousApplication = frontmost;
    m_applications.activate(ownProcess);
    m_isTaken = true;
    return true;
}

void MenuBarOwnership::giveBack(bool reactivatingPrevious)
{
    if (!std::exchange(m_isTaken, false))
        return;
    const auto previous = std::exchange(m_previousApplication, std::nullopt);
    m_dock.release(DockPresence::Claim::menuBarOwnership);
    if (!reactivatingPrevious || !previous)
        return;
    if (const auto running = m_applications.find(previous->processID);
        running && running->launchToken == previous->launchToken)
        m_applications.activate(previous->processID);
}

} // namespace Pellmora
