/*
 * Supplies the built-in triggers, keeps a trigger's conditions to one per kind and describes its
 * stored fields. Each change to the conditions works on a copy of the list and assigns it back, so
 * that the result passes through `onePerKind`.
 */
#include <PellmoraCore/Triggers/Trigger.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

namespace {

Trigger builtInTrigger(Trigger::BuiltIn kind, const QString& id, const QString& symbol,
                       const TriggerCondition& condition, const QString& menuExtra)
{
    // The name and isActive keep their defaults, so a built-in trigger starts unnamed and
    // inactive.
    return {.id = QUuid(id),
            .symbol = symbol,
            .builtIn = kind,
            .conditions = std::vector{condition},
            .items = {{u"com.apple.controlcenter"_s, u"com.apple.menuextra."_s + menuExtra}}};
}

} // namespace

const std::vector<Trigger>& Trigger::builtIns()
{
    // Built once, on the first call; callers share this list by reference.
    static const std::vector triggers{
        builtInTrigger(BuiltIn::timeMachine, u"6A1F3C52-1D0B-4C55-9E66-2F6C3A0B7101"_s, u"clock.arrow.circlepath"_s,
                       {ScriptCondition{.script = ScriptCondition::timeMachineScript}}, u"TimeMachine"_s),
        builtInTrigger(BuiltIn::wifi, u"6A1F3C52-1D0B-4C55-9E66-2F6C3A0B7102"_s, u"wifi.slash"_s,
                       {WiFiCondition{.when = WiFiCondition::When::disconnectedFromAll}}, u"wifi"_s),
        builtInTrigger(BuiltIn::battery, u"6A1F3C52-1D0B-4C55-9E66-2F6C3A0B7103"_s, u"battery.50percent"_s,
                       {BatteryCondition{.when = BatteryCondition::When::onBattery}}, u"battery"_s),
    };
    return triggers;
}

std::vector<TriggerCondition> Trigger::onePerKind(std::vector<TriggerCondition> given)
{
    std::vector<TriggerCondition> kept;
    for (TriggerCondition& condition : given) {
        // Given wifi A, battery, wifi B, the result is wifi B, battery: the later condition wins
        // but keeps the earlier one's position.
        if (const auto same = std::ranges::find(kept, condition.kind(), &TriggerCondition::kind); same != kept.end())
            *same = std::move(condition);
        else
            kept.push_back(std::move(condition));
    }
    return kept;
}

// The pointer leads into this trigger's own list, so don't keep it across `set`, `remove` or an
// assignment to the conditions.
const TriggerCondition* Trigger::condition(TriggerCondition::Kind kind) const
{
    const auto found = std::ranges::find(conditions.value(), kind, &TriggerCondition::kind);
    return found == conditions->end() ? nullptr : &*found;
}

void Trigger::set(TriggerCondition condition)
{
    auto list = conditions.value();
    // Appending is enough, since the assignment below lets `onePerKind` move it into the slot of
    // an older condition of its kind.
    list.push_back(std::move(condition));
    conditions = std::move(list);
}

void Trigger::remove(TriggerCondition::Kind kind)
{
    auto list = conditions.value();
    // When no condition has this kind, the list stays as it was.
    std::erase_if(list, [&](const TriggerCondition& condition) { return condition.kind() == kind; });
    conditions = std::move(list);
}

void Trigger::describe(Json::Fields& fields)
{
    fields.required("id", id);
    fields.defaulted("name", name);
    fields.defaulted("symbol", symbol);
    fields.defaulted("isActive", isActive);
    fields.forgiving("builtIn", builtIn);
    // The field works on a plain copy; assigning it back applies `onePerKind` to what was read, so
    // of two stored conditions of one kind the later remains.
    auto list = conditions.value();
    fields.lossy("conditions", list);
    conditions = std::move(list);
    fields.defaulted("items", items);
    fields.forgiving("presetID", presetID);
}

} // namespace Pellmora
