#pragma once

#include <PellmoraCore/Presets/PresetActivation.h>
#include <PellmoraCore/Triggers/TriggerPreferences.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Scripts/ScriptOutcome.h>
#include <PellmoraPlatform/Triggers/TriggerSensors.h>

#include <QTimeZone>

#include <map>

namespace Pellmora {

/// Evaluates the triggers whenever the preferences or a fact change, runs their scripts, and wakes for their time
/// windows. Every signal comes after its value is stored.
class TriggerModel final : public QObject {
    Q_OBJECT

public:
    /// What it asks of its owner.
    struct Hooks {
        Hook<Task<ScriptOutcome>(QString script)> runScript;
        /// Asked at every evaluation, because the user may travel.
        Hook<QTimeZone()> timeZone;
    };

    /// Builds the sensors that report to the model.
    using MakeSensors = std::function<std::unique_ptr<TriggerSensors>(TriggerSensors::Hooks)>;

    /// A model without sensors, as in the interface preview, knows only the facts that it is given.
    TriggerModel(Clock& clock, const MakeSensors& makeSensors, Hooks hooks);

    /// A script run on this computer, as the live program checks a condition.
    [[nodiscard]] static Task<ScriptOutcome> runLocally(QString script);

    [[nodiscard]] const QSet<QUuid>& fired() const { return m_fired; }
    [[nodiscard]] const QSet<KeyedItem>& wantedItems() const { return m_wantedItems; }
    [[nodiscard]] const std::vector<PresetActivation::Firing>& firingPresets() const { return m_firingPresets; }
    [[nodiscard]] const TriggerFacts& facts() const { return m_facts; }
    [[nodiscard]] const TriggerPreferences& preferences() const { return m_preferences; }
    /// The kinds of the conditions of all triggers that can fire.
    [[nodiscard]] std::set<TriggerCondition::Kind> kindsInUse() const;
    /// May be null.
    [[nodiscard]] TriggerSensors* sensors() const { return m_sensors.get(); }
    /// Absent without sensors.
    [[nodiscard]] std::optional<LocationService::Authorization> locationAuthorization() const
    {
        return m_locationAuthorization;
    }

    void apply(const TriggerPreferences& preferences);
    /// These two facts have no sensor. Setting one evaluates.
    void setBattery(const std::optional<TriggerFacts::Battery>& battery);
    void setFocusActive(bool active);
    void evaluate();
    void recheckLocation();

    /// The editor tests a script through this as well, so that a test behaves like a check.
    [[nodiscard]] Task<ScriptOutcome> runScript(QString script) const;

Q_SIGNALS:
    /// Of `fired` or `locationAuthorization`.
    void changed();
    void locationChanged();
    void wantedChanged();
    void presetsChanged();
    /// The battery kind entered or left `kindsInUse`.
    void batteryNeedChanged();

private:
    struct ScriptCheck {
        ScriptCondition condition;
        TaskHandle task;
    };

    void publishLocationAuthorization();
    [[nodiscard]] std::map<QUuid, ScriptCondition> wantedScripts(const QTimeZone& zone) const;
    void updateScriptChecks(const QTimeZone& zone);
    Task<> checkRepeatedly(QUuid trigger, ScriptCondition condition);
    void rescheduleWakeUp(const QTimeZone& zone);
    Task<> evaluateAt(Instant deadline);

    Clock& m_clock;
    std::unique_ptr<TriggerSensors> m_sensors;
    Hooks m_hooks;
    TriggerPreferences m_preferences{.enabled = false, .triggers = {}};
    TriggerFacts m_facts;
    QSet<QUuid> m_fired;
    QSet<KeyedItem> m_wantedItems;
    std::vector<PresetActivation::Firing> m_firingPresets;
    std::optional<LocationService::Authorization> m_locationAuthorization;
    std::map<QUuid, ScriptCheck> m_scripts;
    TaskHandle m_wakeUp;
    TaskScope m_tasks;
};

} // namespace Pellmora
