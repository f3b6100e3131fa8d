#pragma once

#include <PellmoraCore/Triggers/Trigger.h>

namespace Pellmora {

/// The preference group that holds the triggers, in the user's order.
struct TriggerPreferences {
    /// While off, no trigger fires and nothing is watched for them.
    bool enabled = true;
    std::vector<Trigger> triggers = Trigger::builtIns();

    void describe(Json::Fields& fields);
    bool operator==(const TriggerPreferences&) const = default;
};

} // namespace Pellmora
