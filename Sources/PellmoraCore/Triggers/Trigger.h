#pragma once

#include <PellmoraCore/Layout/KeyedItem.h>
#include <PellmoraCore/Triggers/TriggerCondition.h>

#include <QUuid>

#include <vector>

namespace Pellmora {

/// A set of conditions that shows chosen items, and may apply a preset, for as long as all of them hold.
struct Trigger {
    enum class BuiltIn { timeMachine, wifi, battery };

    static constexpr QLatin1StringView defaultSymbol{"bolt.fill"};
    [[nodiscard]] static const std::vector<Trigger>& builtIns();
    /// A later condition takes the place of an earlier one of its kind.
    [[nodiscard]] static std::vector<TriggerCondition> onePerKind(std::vector<TriggerCondition> given);

    QUuid id;
    QString name{};
    QString symbol = defaultSymbol;
    bool isActive = false;
    std::optional<BuiltIn> builtIn{};
    Constrained<std::vector<TriggerCondition>, onePerKind> conditions{};
    std::vector<KeyedItem> items{};
    std::optional<QUuid> presetID{};

    /// Null when the trigger has no condition of that kind.
    [[nodiscard]] const TriggerCondition* condition(TriggerCondition::Kind kind) const;

    template <typename Payload>
    [[nodiscard]] const Payload* condition() const
    {
        const TriggerCondition* found = condition(TriggerCondition{Payload{}}.kind());
        return found ? &std::get<Payload>(found->payload) : nullptr;
    }

    /// Replaces the condition of the same kind in its place, or else appends.
    void set(TriggerCondition condition);
    void remove(TriggerCondition::Kind kind);

    void describe(Json::Fields& fields);
    bool operator==(const Trigger&) const = default;
};

constexpr auto rawValues(Trigger::BuiltIn)
{
    return RawValues{"timeMachine", "wifi", "battery"};
}

} // namespace Pellmora
