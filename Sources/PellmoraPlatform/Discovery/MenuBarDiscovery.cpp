#include <PellmoraPlatform/Discovery/MenuBarDiscovery.h>

#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Discovery/AXGeometry.h>
#include <PellmoraPlatform/Discovery/MenuBarScan.h>

namespace Pellmora {

using enum RuntimeTargetError;

MenuBarDiscovery::MenuBarDiscovery(const Accessibility& accessibility, const RunningApplications& applications,
                                   Permissions& permissions, const Clock& clock)
    : m_accessibility(accessibility)
    , m_applications(applications)
    , m_permissions(permissions)
    , m_clock(clock)
{
}

DiscoverySnapshot MenuBarDiscovery::inspect(const QList<RunningApplication>& applications,
                                            const std::optional<QList<RunningApplication>>& runningApplications)
{
    return MenuBarScan(m_accessibility, m_permissions, m_clock, m_registry).run(applications, runningApplications);
}

FreshMenuBarTarget MenuBarDiscovery::freshTarget(const QUuid& runtimeID,
                                                 std::optional<std::uint64_t> expectedGeneration, bool forRecovery)
{
    requireUsable();
    if (expectedGeneration && *expectedGeneration != m_registry.generation())
        throw EnumeratedError(staleGeneration);
    const auto entry = forRecovery ? m_registry.retainedEntry(runtimeID) : m_registry.eligibleEntry(runtimeID);
    if (!entry)
        throw EnumeratedError(targetUnavailable);
    requireSameProcess(entry->item);

    FreshMenuBarTarget target{entry->item, m_registry.generation()};
    target.item.observedAt = m_clock.wallTime();
    target.item.frame = currentFrame(*entry);
    requireUsable();
    return target;
}

void MenuBarDiscovery::requireUsable()
{
    if (ThisTask::isCancelled())
        throw EnumeratedError(cancelled);
    if (!m_permissions.accessibilityTrusted())
        suspendAndFail(permissionMissing);
}

void MenuBarDiscovery::requireSameProcess(const DiscoveredItem& item)
{
    const auto process = m_applications.find(item.processID);
    if (!process || process->bundleIdentifier != item.bundleIdentifier || process->launchToken != item.launchToken)
        forgetAndFail(item.id, processChanged);
}

/// An item that is gone is forgotten. Any other failure casts doubt on every item.
QRectF MenuBarDiscovery::currentFrame(const RuntimeRegistry::Entry& entry)
{
    const auto gone = std::unexpected(AccessibilityError::invalidUIElement);

    const auto role = m_accessibility.role(entry.target);
    if (!role && role != gone)
        suspendAndFail(m_permissions.accessibilityTrusted() ? targetUnavailable : permissionMissing);
    if (role != AccessibilityRole::menuBarItem || entry.target.processID != entry.item.processID)
        forgetAndFail(entry.item.id, targetUnavailable);

    const auto reported = m_accessibility.frame(entry.target);
    if (reported == gone)
        forgetAndFail(entry.item.id, targetUnavailable);
    const auto frame = AXGeometry::rect(reported);
    if (!frame || !frame->isValid())
        suspendAndFail(invalidGeometry);
    return *frame;
}

void MenuBarDiscovery::forgetAndFail(const QUuid& runtimeID, RuntimeTargetError error)
{
    m_registry.forget(runtimeID);
    throw EnumeratedError(error);
}

void MenuBarDiscovery::suspendAndFail(RuntimeTargetError error)
{
    m_registry.suspend();
    throw EnumeratedError(error);
}

} // namespace Pellmora
