#pragma once

#include <PellmoraApp/Discovery/PermissionCapabilities.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Tasks/Worker.h>
#include <PellmoraPlatform/Discovery/MenuBarDiscovery.h>

#include <QObject>

namespace Pellmora {

struct ScanOptions {
    bool fixtureOnly = false;
    /// Keeps the old observation until the new one arrives, where a full read first empties it.
    bool soft = false;
};

/// Reads the menu bar, one scan at a time, and publishes what it holds, which permissions we have and which other
/// menu bar managers run. It never moves an item.
class DiscoveryModel final : public QObject {
    Q_OBJECT

public:
    using Items = QList<DiscoveredItem>;
    using Applications = QList<RunningApplication>;

    /// How long the environment must rest after an invalidation before the menu bar is read again.
    static constexpr auto rereadDelay = 500ms;

    /// What the model asks and tells its owner.
    struct Hooks {
        /// Our own status items, which are appended to every observation.
        Hook<Items()> ownItems;
        Hook<void(const Items& items, bool complete, std::uint64_t revision)> onObservation;
        Hook<void()> onInvalidate;
        /// The menu bar was read again after an invalidation. Items may have come or gone, unseen by the re-indexer.
        Hook<void()> onReread;
        /// False while a read would get in the way of an operation on the menu bar.
        Hook<bool()> canRefresh;
        /// Awaited just before the menu bar is read.
        Hook<Task<>()> beforeInspect;
    };

    DiscoveryModel(const Accessibility& accessibility, DesktopFacilities desktop, Clock& clock, QString supportFolder,
                   Hooks hooks);

    [[nodiscard]] MenuBarDiscovery& service() { return m_service; }

    // The observation

    /// The scanned items, then our own.
    [[nodiscard]] const Items& items() const { return m_state.items; }
    /// What views show: it outlasts a read in progress, and keeps the items of applications that didn't answer.
    [[nodiscard]] const Items& displayItems() const { return m_state.displayItems; }
    [[nodiscard]] std::uint64_t observationRevision() const { return m_state.observationRevision; }
    [[nodiscard]] bool observationComplete() const { return m_state.observationComplete; }
    [[nodiscard]] const Applications& unanswered() const { return m_state.unanswered; }
    [[nodiscard]] QSet<std::int32_t> unansweredProcessIDs() const;
    [[nodiscard]] int failedQueries() const { return m_state.failedQueries; }
    [[nodiscard]] std::optional<std::uint64_t> environmentGeneration() const { return m_state.environmentGeneration; }
    [[nodiscard]] const std::optional<QDateTime>& lastUpdated() const { return m_state.lastUpdated; }
    [[nodiscard]] std::optional<Instant> lastCompletedAt() const { return m_lastCompletedAt; }

    // Reading

    [[nodiscard]] bool busy() const { return m_state.busy; }
    /// False while the owner holds reading off, because an operation on the menu bar runs.
    [[nodiscard]] bool canRefresh() const { return m_hooks.canRefresh(); }
    [[nodiscard]] bool fullReadInProgress() const { return busy() && !lastUpdated(); }
    [[nodiscard]] const QString& status() const { return m_state.status; }
    [[nodiscard]] const std::optional<QString>& reportError() const { return m_state.reportError; }

    /// A request that comes while a scan runs is dropped.
    void scan(ScanOptions options = {});
    /// Starts a soft read unless the last read is at most `maxAge` old. With no age allowed, every read is stale.
    void refreshIfStale(Duration maxAge);
    /// Stops the running scan without a trace, so that the caller can change the menu bar at once.
    void abandonScan();
    /// Repeats an abandoned scan, softly, if there is one and reading is possible.
    void resumeAbandonedScan();
    /// Discards the observation, and reads again once the environment rests.
    void invalidate(const QString& reason);
    void republishOwnItems();
    void acceptObservation(Items items, bool complete, Applications unanswered = {});

    // Permissions and surroundings

    [[nodiscard]] bool trusted() const { return m_state.trusted; }
    /// Absent until the first probe.
    [[nodiscard]] std::optional<bool> eventPostingTrusted() const { return m_state.eventPostingTrusted; }
    [[nodiscard]] std::optional<bool> eventListeningTrusted() const { return m_state.eventListeningTrusted; }
    [[nodiscard]] bool eventAccessMissing() const;
    void applyCapabilities(PermissionCapabilities capabilities);
    void refreshCapabilities();
    void requestEventAccess();

    [[nodiscard]] bool sessionAvailable() const { return m_state.sessionAvailable; }
    void setSessionAvailable(bool available);

    /// The names of the other menu bar managers that run.
    [[nodiscard]] const QStringList& conflicts() const { return m_state.conflicts; }
    [[nodiscard]] QString conflictSummary() const;
    [[nodiscard]] const std::optional<QDateTime>& environmentCheckedAt() const { return m_state.environmentCheckedAt; }
    void updateEnvironment(const Applications& applications);

    /// Looks again at the running applications and at the accessibility permission, without reading the menu bar.
    void recheckEnvironment();
    void openFixture();

    // For tests, and empty in the program.

    /// Awaited after `Hooks::beforeInspect`, to count reads or make one last.
    std::function<Task<>()> testBeforeInspect;
    /// Replaces the service's scan.
    std::function<DiscoverySnapshot(const Applications& scannable, const Applications& running)> testInspect;

Q_SIGNALS:
    void changed();

private:
    struct State {
        Items items;
        Items displayItems;
        Applications unanswered;
        std::uint64_t observationRevision = 0;
        bool observationComplete = false;
        int failedQueries = 0;
        std::optional<std::uint64_t> environmentGeneration;
        std::optional<QDateTime> lastUpdated;
        bool busy = false;
        QString status;
        std::optional<QString> reportError;
        bool trusted = false;
        std::optional<bool> eventPostingTrusted;
        std::optional<bool> eventListeningTrusted;
        bool sessionAvailable = false;
        QStringList conflicts;
        std::optional<QDateTime> environmentCheckedAt;

        bool operator==(const State&) const = default;
    };

    struct Observation {
        Items items;
        bool complete = false;
        Applications unanswered;
    };

    [[nodiscard]] bool mayRead() const;
    Task<> read(bool fixtureOnly);
    void conclude(const DiscoverySnapshot& snapshot, bool fixtureOnly);
    [[nodiscard]] QString summary(const DiscoverySnapshot& snapshot) const;
    Task<> rereadWhenPossible();
    Task<> writeReport(DiscoverySnapshot snapshot);
    void publish();
    void stopScan();
    void announce();

    DesktopFacilities m_desktop;
    Clock& m_clock;
    QString m_supportFolder;
    Hooks m_hooks;
    MenuBarDiscovery m_service;

    State m_state;
    State m_announced;
    std::optional<Observation> m_scanned; ///< The last result that held anything, without our own items.
    std::optional<Instant> m_lastCompletedAt;
    bool m_scanningFixtureOnly = false;
    bool m_abandoned = false;

    SerialWorker m_reportWriter;
    TaskHandle m_scan;
    TaskHandle m_reread;
    TaskScope m_tasks;
};

} // namespace Pellmora
