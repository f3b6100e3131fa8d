#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Discovery/DiscoverySnapshot.h>
#include <PellmoraPlatform/Discovery/PermissionProbe.h>
#include <PellmoraPlatform/Discovery/RuntimeRegistry.h>

namespace Pellmora {

/// One pass over the applications' status items on behalf of `MenuBarDiscovery`. It is bounded in time and in items,
/// whatever the applications answer, and counts every failure by its reason.
class MenuBarScan {
public:
    static constexpr auto budget = 8s;
    static constexpr qsizetype maximumChildren = 64;
    /// A "cannot complete" that takes this long is an application that hangs; a quicker one is a refusal.
    static constexpr auto slowRead = 60ms;

    MenuBarScan(const Accessibility& accessibility, PermissionProbe permissions, const Clock& clock,
                RuntimeRegistry& registry);

    [[nodiscard]] DiscoverySnapshot run(const QList<RunningApplication>& applications,
                                        const std::optional<QList<RunningApplication>>& runningApplications) &&;

private:
    using Element = AccessibilityElement;
    using Sighting = RuntimeRegistry::Sighting;

    void inspect(const RunningApplication& application);
    [[nodiscard]] std::optional<Element> readExtrasBar(const RunningApplication& application);
    void readItems(const RunningApplication& application, const std::vector<Element>& children);
    [[nodiscard]] AccessibilityResult<Sighting> readItem(const Element& child) const;
    void observe(const RunningApplication& application, QList<Sighting> sightings);
    void conclude();

    /// Once true, the scan can no longer be complete.
    [[nodiscard]] bool mustStop();
    void fail(AccessibilityError error);
    void giveUp(const RunningApplication& application, AccessibilityError error);

    const Accessibility& m_accessibility;
    PermissionProbe m_permissions;
    const Clock& m_clock;
    RuntimeRegistry& m_registry;

    Instant m_start;
    DiscoverySnapshot m_snapshot;
    QList<RunningApplication> m_completed;
    QList<RunningApplication> m_unanswered;
    QSet<QUuid> m_ids;
    int m_gaps = 0; ///< Things left unread or read twice without any query having failed.
};

namespace AXFailureReason {

/// The key under which a snapshot counts this error.
[[nodiscard]] QString name(AccessibilityError error);

} // namespace AXFailureReason

} // namespace Pellmora
