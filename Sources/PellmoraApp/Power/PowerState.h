#pragma once

#include <PellmoraFoundation/Time.h>

#include <QObject>

namespace Pellmora {

class AppDocument;
class PowerSourceMonitor;
class TriggerModel;

/// Whether the machine runs on its battery. The power source is watched only while something depends on it.
class PowerState : public QObject {
    Q_OBJECT

public:
    /// The monitor may be absent, and then the machine counts as on mains power.
    PowerState(const AppDocument& document, TriggerModel& triggers, PowerSourceMonitor* monitor);

    [[nodiscard]] bool onBattery() const { return m_onBattery; }

    /// The factor for every polling interval: 2 while saving energy on battery, else 1.
    [[nodiscard]] double pollingScale() const;
    /// How long to wait between two polls that are `interval` apart at the normal pace.
    [[nodiscard]] Duration pollingInterval(Duration interval) const;

    /// Starts or stops watching, after the need for it may have changed.
    void updatePowerSource();

Q_SIGNALS:
    void changed();
    void pollingScaleChanged(double scale);

private:
    void setOnBattery(bool onBattery);

    const AppDocument& m_document;
    TriggerModel& m_triggers;
    PowerSourceMonitor* m_monitor;
    bool m_onBattery = false;
};

} // namespace Pellmora
