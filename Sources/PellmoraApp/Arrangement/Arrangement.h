#pragma once

#include <PellmoraCore/Layout/Planning/LayoutArrangement.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

namespace Pellmora {

class Admission;
class AppDocument;
class Clock;
class CommandDrag;
class DiscoveryModel;
class InputState;
class ItemBindings;
class LayoutMirror;
class LayoutModel;
class LayoutWriteBack;
class MenuBarReindexer;
class PowerState;
class StatusItemActions;
class SystemLoadMonitor;
class TriggerShows;

/// Moves the running items into the saved layout: when the user asks, or by itself at a moment when the user is quiet.
class Arrangement {
public:
    /// After so many arrangements that didn't do it, the automatic loop rests until it is scheduled again.
    static constexpr int maximumAttempts = 5;
    static constexpr auto retryInterval = 5s;
    static constexpr auto inputQuietTime = 1s;

    struct Parts {
        const AppDocument& document;
        LayoutModel& layout;
        DiscoveryModel& discovery;
        const ItemBindings& bindings;
        const LayoutMirror& mirror;
        const LayoutWriteBack& writeBack;
        const Admission& admission;
        const TriggerShows& triggerShows;
        StatusItemActions& statusActions;
        const CommandDrag& commandDrag;
        const MenuBarReindexer& reindexer;
        const SystemLoadMonitor& systemLoad;
        const PowerState& power;
        const InputState& input;
        Clock& clock;
        /// False for an inert model, which never arranges by itself.
        bool arrangesByItself;
    };

    explicit Arrangement(Parts parts);

    /// Starts an arrangement. How it went, or why it couldn't start, shows in the layout model's status.
    void arrangeMenuBar(bool automatic);
    /// What an arrangement needs to make room, when the sections don't fit on the bar.
    [[nodiscard]] std::optional<LayoutOverflow> arrangementOverflow();
    [[nodiscard]] bool layoutArranged() const;

    /// Restarts the automatic loop. With `liveOnly` it runs only in the live layout mode, unless it replaces one that
    /// had to run in any.
    void scheduleAutomaticArrange(bool liveOnly);
    /// Schedules the first arrangement after launch, which is owed in every layout mode.
    void scheduleLaunchArrange();
    [[nodiscard]] bool launchArrangePending() const { return m_launchArrangePending; }
    /// A move that nobody asked for would get in the way of neither the user nor other work.
    [[nodiscard]] bool isUndisturbed() const;

    // For the re-indexer

    [[nodiscard]] bool reindexEligible() const;
    /// Asks for a new read of the menu bar and waits for it, though not for ever.
    Task<> readMenuBarOnce();
    /// Items may have come or gone.
    void reindexFinished();

private:
    Task<> keepArranging(bool liveOnly);
    Task<> arrangeAutomatically();
    [[nodiscard]] bool isGoodMoment() const;
    [[nodiscard]] bool isLive() const;
    [[nodiscard]] LayoutOrder liveOrder() const;

    Parts m_parts;
    bool m_needsAnyMode = false;
    bool m_launchArrangePending = false;
    TaskHandle m_loop;
    TaskScope m_tasks;
};

} // namespace Pellmora
