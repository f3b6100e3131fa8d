#pragma once

#include <PellmoraDesktop/MenuBar/Accessibility.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>
#include <PellmoraPlatform/Discovery/RunningApplication.h>

#include <QHash>
#include <QSet>

namespace Pellmora {

/// Gives each item an id that lasts for as long as one launch of a process shows the same element, and remembers which
/// items are eligible to be moved: those whose application the last scan read in full.
class RuntimeRegistry {
public:
    struct Entry {
        AccessibilityElement target;
        DiscoveredItem item;
        bool eligible = false;
    };

    /// What a scan read of one item.
    struct Sighting {
        AccessibilityElement target;
        QString title{};
        std::optional<QString> identifier{};
        std::optional<QRectF> frame{};
        bool identifierIsUnique = false;
        QDateTime observedAt{};
    };

    enum class Coverage { complete, answeredOnly, partial };

    /// Advances whenever the set of known or of eligible items changes.
    [[nodiscard]] std::uint64_t generation() const { return m_generation; }
    [[nodiscard]] bool holdsEntries(const RunningApplication& application) const;
    [[nodiscard]] std::optional<Entry> eligibleEntry(const QUuid& id) const;
    /// Eligible or not, provided that its process can be identified.
    [[nodiscard]] std::optional<Entry> retainedEntry(const QUuid& id) const;

    /// Drops the items of applications that are not among `runningApplications`, when those are given.
    void beginScan(const std::optional<QList<RunningApplication>>& runningApplications);
    DiscoveredItem observe(const RunningApplication& application, const Sighting& sighting);
    /// Only the absence of an item from an application that was read in full means that the item is gone.
    void finishScan(Coverage coverage, const QList<RunningApplication>& completedApplications);

    void forget(const QUuid& id);
    void forget(const AccessibilityElement& target);
    /// Keeps the ids, but makes nothing eligible until the next scan.
    void suspend();
    /// Starts over: every item seen from now on gets a new id.
    void invalidate();

private:
    [[nodiscard]] QHash<QUuid, bool> eligibility() const;

    std::uint64_t m_generation = 0;
    QHash<QUuid, Entry> m_entries;
    QSet<QUuid> m_seen; ///< In the scan under way.
    QHash<QUuid, bool> m_priorEligibility; ///< When that scan began.
};

} // namespace Pellmora
