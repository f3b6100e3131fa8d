#pragma once

#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>

#include <QSet>
#include <QUuid>

namespace Pellmora {

class Admission;
class AppDocument;
class Arrangement;
class Clock;
class DiscoveryModel;
class ItemBindings;
class LayoutMirror;
class SectionCommands;
class SectionModel;

/// Brings the menu bar into its managed state after launch: creates the boundaries, collapses the sections and has the
/// saved layout applied once. Each step may be asked for at any time, and acts only when it is due.
class MenuBarStartup {
public:
    static constexpr auto boundaryRetryDelay = 60s;
    static constexpr int maximumRereads = 5;
    static constexpr auto rereadInterval = 2s;
    /// At login, programs find the bar one after another. A saved item that is no later than this is still put in its
    /// place, whatever the layout mode.
    static constexpr auto latecomerPeriod = 2min;

    struct Parts {
        const AppDocument& document;
        SectionModel& sections;
        SectionCommands& sectionCommands;
        DiscoveryModel& discovery;
        const ItemBindings& bindings;
        const LayoutMirror& mirror;
        const Admission& admission;
        Arrangement& arrangement;
        Clock& clock;
        /// False for an inert model, which leaves the menu bar as it finds it.
        bool startsUpMenuBar;
    };

    explicit MenuBarStartup(Parts parts);

    void createBoundariesIfNeeded();
    void arrangeAtLaunchIfReady();
    /// Reads the menu bar again, because the last read was incomplete.
    void scheduleLaunchReread();

    /// The first arrangement has been scheduled.
    [[nodiscard]] bool arrangedAtLaunch() const { return m_arrangedAtLaunch; }

private:
    Task<> createBoundaries();
    Task<> collapseAndArrange();
    Task<> collapseAtLaunch();
    Task<> reread();
    [[nodiscard]] bool actsOnMenuBar() const;
    [[nodiscard]] bool owesFirstArrangement() const;
    [[nodiscard]] bool latecomerHasArrived() const;
    [[nodiscard]] QSet<QUuid> absentEntries() const;

    Parts m_parts;
    bool m_creatingBoundaries = false;
    Instant m_boundaryRetryAfter = Instant::min();
    /// A first launch has no layout yet, and the sections refuse to collapse without one.
    bool m_collapseAwaitsLayout = false;
    bool m_arrangedAtLaunch = false;
    QSet<QUuid> m_awaitedEntries;
    Instant m_awaitedUntil = Instant::min();
    int m_rereadsLeft = maximumRereads;
    TaskHandle m_reread;
    TaskScope m_tasks;
};

} // namespace Pellmora
