#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>
#include <PellmoraCore/Triggers/Trigger.h>

namespace Pellmora {

class InstalledApplications;
class Launcher;
class RunningApplications;
class TriggerModel;
class TriggerSensors;

/// The card of one kind of condition in the trigger editor. It reads and writes that condition in the editor's draft.
/// A kind without controls needs no subclass.
class ConditionPresenter : public PagePresenter {
    Q_OBJECT

public:
    /// What the cards read and drive, besides the draft.
    struct Parts {
        TriggerModel& triggers;
        InstalledApplications& installed;
        RunningApplications& applications;
        Launcher& launcher;
    };

    ConditionPresenter(AppDocument& document, Parts parts, Trigger& draft);

    [[nodiscard]] ViewRecord describe() const override { return {}; }

    /// A card has appeared, and starts afresh.
    virtual void begin() { refresh(); }
    /// The card has gone, and nothing runs for it any more.
    virtual void end() {}

    void requestLocationAccess();
    /// The action of the permission note.
    Q_INVOKABLE void resolveLocationAccess();

protected:
    /// The default one while the draft has no such condition.
    template <typename Payload>
    [[nodiscard]] Payload value() const
    {
        const Payload* payload = m_draft.condition<Payload>();
        return payload ? *payload : Payload{};
    }

    /// `set(&WiFiCondition::ssid, name)`
    template <typename Payload, typename Field>
    void set(Field Payload::* field, std::type_identity_t<Field> newValue)
    {
        Payload payload = value<Payload>();
        payload.*field = std::move(newValue);
        m_draft.set({std::move(payload)});
        refresh();
    }

    template <typename Payload>
    void setMode(const QString& rawWhen)
    {
        set(&Payload::when, fromRawValue<typename Payload::When>(rawWhen).value());
    }

    [[nodiscard]] const Parts& parts() const { return m_parts; }
    /// Null where nothing is sensed.
    [[nodiscard]] TriggerSensors* sensors() const;
    /// What LocationPermissionNote.qml shows. `purpose` is a source text that says why the location is needed.
    [[nodiscard]] ViewRecord permissionNote(const QString& purpose) const;

private:
    Parts m_parts;
    Trigger& m_draft;
};

} // namespace Pellmora
