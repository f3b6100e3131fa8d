#pragma once

#include <PellmoraApp/StatusItem/StatusItemIcon.h>

#include <QStringList>

namespace Pellmora {

class Admission;
class AppDocument;
class DiscoveryModel;
class LayoutModel;
class SystemLoadMonitor;

/// The state of the whole program, as far as its icon and the one line in its menu tell it.
struct StatusSummary {
    using IconState = StatusIconState;

    /// What a click on the line does.
    enum class Action { none, onboarding, permissions, layoutPage, retryInputRelease };

    bool trusted = true;
    bool paused = false;
    bool busy = false;
    QStringList conflicts{}; ///< The other menu bar managers that run.
    bool needsOnboarding = false;
    qsizetype itemCount = 0; ///< Without our spacers and groups.
    bool isPreview = false;
    bool systemBusy = false;
    bool inputReleasePending = false;
    bool eventAccessMissing = false;

    /// What the summary is read from.
    struct Sources {
        const AppDocument& document;
        const DiscoveryModel& discovery;
        const Admission& admission;
        const SystemLoadMonitor& systemLoad;
        const LayoutModel& layout;
    };

    [[nodiscard]] static StatusSummary of(const Sources& sources);

    [[nodiscard]] IconState iconState() const;
    [[nodiscard]] QString line() const;
    [[nodiscard]] Action action() const;

    bool operator==(const StatusSummary&) const = default;
};

} // namespace Pellmora
