#pragma once

#include <PellmoraApp/StatusItem/StatusItemActions.h>

#include <optional>

namespace Pellmora {

class AppModel;

namespace Testing {

/// Stands in for the secondary bar's and the search's panels: it remembers what they were asked to show.
struct FakePanels {
    /// Our icon's actions over the parts of a started hub, with these panels in the place of the real ones.
    StatusItemActions& actionsOver(AppModel& model);

    std::optional<StatusItemActions::ShownBar> shown;
    int barRequests = 0;
    QList<MenuBarSearchCandidate> offered;
    std::optional<StatusItemActions> actions;
};

} // namespace Testing
} // namespace Pellmora
