/*
 * Gathers the facts that conditions depend on and derives from them the fired triggers, the wanted
 * items and the firing presets. Sensor reports, battery, focus, preferences, script verdicts and
 * time boundaries all lead to `evaluate`, which signals only real differences. `evaluate` also
 * starts and cancels the script tasks and renews the wake-up, and those tasks call it in turn, so
 * the cycle sustains itself.
 */
#include <PellmoraApp/Triggers/TriggerModel.h>

#include <PellmoraCore/Triggers/TriggerRules.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraPlatform/Scripts/ScriptRunner.h>

namespace Pellmora {

namespace {

/// Waking this much after a boundary makes sure that the wall clock has passed it.
constexpr auto boundaryMargin = 500ms;

/// Stores the value, and says whether it is a different one.
template <typename T>
bool replace(T& stored, T fresh)
{
    // `exchange` returns the old value, which is compared with `stored` after that has taken the
    // new one.
    return std::exchange(stored, std::move(fresh)) != stored;
}

} // namespace

TriggerModel::TriggerModel(Clock& clock, const MakeSensors& makeSensors, Hooks hooks)
    : m_clock(clock)
    , m_hooks(std::move(hooks))
    , m_facts{.now = clock.wallTime()}
{
    if (!makeSensors)
        return;
    m_sensors = makeSensors({.report = [this](const TriggerSensors::Change& change) {
        // A copy from before the change, needed to tell afterwards whether the location moved. The
        // signal comes after `evaluate`, so its receivers find the results up to date.
        const auto location = m_facts.location;
        change(m_facts);
        publishLocationAuthorization();
        evaluate();
        if (m_facts.location != location)
            Q_EMIT locationChanged();
    }});
    // Publishes the first authorization without waiting for a sensor to report.
    if (m_sensors)
        publishLocationAuthorization();
}

Task<ScriptOutcome> TriggerModel::runLocally(QString script)
{
    return ScriptRunner::run(std::move(script));
}

Task<ScriptOutcome> TriggerModel::runScript(QString script) const
{
    return m_hooks.runScript(std::move(script));
}

std::set<TriggerCondition::Kind> TriggerModel::kindsInUse() const
{
    std::set<TriggerCondition::Kind> kinds;
    for (const Trigger& trigger : m_preferences.triggers) {
        // Triggers that are switched off, singly or all together, ask for no kinds. A kind used by
        // several triggers appears once.
        if (m_preferences.enabled && trigger.isActive)
            std::ranges::transform(trigger.conditions.value(), std::inserter(kinds, kinds.end()),
                                   &TriggerCondition::kind);
    }
    return kinds;
}

void TriggerModel::apply(const TriggerPreferences& preferences)
{
    // Must be read before `m_preferences` is replaced, because `kindsInUse` works from it.
    const bool neededBattery = kindsInUse().contains(TriggerCondition::Kind::battery);
    m_preferences = preferences;
    const auto kinds = kindsInUse();
    if (m_sensors)
        m_sensors->use(kinds);
    if (kinds.contains(TriggerCondition::Kind::battery) != neededBattery)
        Q_EMIT batteryNeedChanged();
    evaluate();
}

void TriggerModel::setBattery(const std::optional<TriggerFacts::Battery>& battery)
{
    m_facts.battery = battery;
    evaluate();
}

void TriggerModel::setFocusActive(bool active)
{
    m_facts.focusActive = active;
    evaluate();
}

void TriggerModel::evaluate()
{
    const QTimeZone zone = m_hooks.timeZone();
    // The time is read once, so that all the rules below judge the same moment.
    m_facts.now = m_clock.wallTime();
    // Comes before the rules because it can remove script results from the facts they read.
    updateScriptChecks(zone);
    // The fired set is settled first, since both wanted items and presets are derived from it.
    if (replace(m_fired, TriggerRules::fired(m_preferences, m_facts, zone)))
        Q_EMIT changed();
    if (replace(m_wantedItems, TriggerRules::wantedItems(m_preferences, m_fired)))
        Q_EMIT wantedChanged();
    if (replace(m_firingPresets, TriggerRules::firingPresets(m_preferences, m_fired)))
        Q_EMIT presetsChanged();
    rescheduleWakeUp(zone);
}

void TriggerModel::recheckLocation()
{
    if (!m_sensors)
        return;
    m_sensors->location().refreshAuthorization();
    m_sensors->wifi().refresh();
    publishLocationAuthorization();
}

void TriggerModel::publishLocationAuthorization()
{
    if (replace(m_locationAuthorization, std::optional(m_sensors->location().authorization())))
        Q_EMIT changed();
}

std::map<QUuid, ScriptCondition> TriggerModel::wantedScripts(const QTimeZone& zone) const
{
    std::map<QUuid, ScriptCondition> wanted;
    for (const Trigger& trigger : m_preferences.triggers) {
        const auto* condition = trigger.condition<ScriptCondition>();
        const bool hasScript = condition && !Text::trimmed(condition->script).isEmpty();
        // A script that is blank after trimming counts as none. The others run only while the rest
        // of the trigger's conditions are met.
        if (m_preferences.enabled && trigger.isActive && hasScript && TriggerRules::othersMet(trigger, m_facts, zone))
            wanted[trigger.id] = *condition;
    }
    return wanted;
}

void TriggerModel::updateScriptChecks(const QTimeZone& zone)
{
    const auto wanted = wantedScripts(zone);
    std::erase_if(m_scripts, [&](const auto& running) {
        const auto& [trigger, check] = running;
        // An unchanged condition keeps its task, so frequent evaluations do not restart its
        // interval. A changed one is dropped here and started afresh below.
        if (wanted.contains(trigger) && wanted.at(trigger) == check.condition)
            return false;
        check.task.cancel();
        // Without this, the verdict of a dropped script would go on counting.
        m_facts.scriptResults.remove(trigger);
        return true;
    });
    for (const auto& [trigger, condition] : wanted) {
        if (!m_scripts.contains(trigger))
            m_scripts[trigger] = {condition, m_tasks.start(checkRepeatedly(trigger, condition))};
    }
}

// The parameters are taken by value because the coroutine outlives the map from which it was
// started.
Task<> TriggerModel::checkRepeatedly(QUuid trigger, ScriptCondition condition)
{
    while (!ThisTask::isCancelled()) {
        const bool verdict = (co_await runScript(condition.script)).conditionMet();
        // The check may have been cancelled, and its result removed, while the script ran; going
        // on would put an outdated verdict back.
        ThisTask::throwIfCancelled();
        // Only a first or a changed verdict leads to an evaluation, which may in turn cancel this
        // very task.
        if (!m_facts.scriptResults.contains(trigger) || m_facts.scriptResults[trigger] != verdict) {
            m_facts.scriptResults[trigger] = verdict;
            evaluate();
        }
        // The interval counts from the end of a run, so runs of one check do not overlap: a script
        // of 3 seconds with an interval of 10 starts every 13.
        co_await m_clock.sleep(std::chrono::seconds(condition.interval.value()));
    }
}

void TriggerModel::rescheduleWakeUp(const QTimeZone& zone)
{
    // Even for the same boundary: after a suspend or a change of the clock, the way there is not what it was.
    m_wakeUp = {};
    if (!m_preferences.enabled)
        return;
    if (const auto boundary = TriggerRules::nextTimeBoundary(m_facts.now, m_preferences, zone)) {
        // The distance is measured on the wall clock and then added to the clock's own instant: a
        // boundary 60 seconds away wakes the model after 60.5.
        const std::chrono::milliseconds wait(m_facts.now.msecsTo(*boundary));
        m_wakeUp = m_tasks.start(evaluateAt(m_clock.now() + wait + boundaryMargin));
    }
}

Task<> TriggerModel::evaluateAt(Instant deadline)
{
    co_await m_clock.sleepUntil(deadline);
    // This also schedules the wake-up for the next boundary.
    evaluate();
}

} // namespace Pellmora

#include "moc_TriggerModel.cpp"
