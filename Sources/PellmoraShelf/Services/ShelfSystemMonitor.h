#pragma once

#include <PellmoraCore/Shelf/System/ShelfSystemSnapshot.h>

#include <QObject>

namespace Pellmora {

/// Volume, brightness, the battery and headphones, as the shelf follows them. A reading may be reported as a whole
/// snapshot, a change as an event; both come on the main thread.
class ShelfSystemMonitor : public QObject {
    Q_OBJECT

public:
    /// Volume keys are taken over, and applied by the monitor, only while this is on.
    virtual void setVolumeKeyInterceptionEnabled(bool enabled) = 0;
    virtual void setBrightnessKeyMonitoringEnabled(bool enabled) = 0;
    virtual void setHeadphoneMonitoringEnabled(bool enabled) = 0;
    /// Does nothing while started. Takes a first reading of everything.
    virtual void start() = 0;
    virtual void stop() = 0;

    [[nodiscard]] virtual ShelfBluetoothAuthorization bluetoothAuthorization() const = 0;
    virtual void requestBluetoothAuthorization() = 0;
    virtual void refreshBluetoothDevices() = 0;
    /// Whole minutes, as the system estimates them; none without an estimate.
    [[nodiscard]] virtual std::optional<int> batteryTimeRemainingMinutes() const = 0;
    /// Changes the output volume by `delta` from `base` (or the current volume) within 0 to 1, unmuting first when
    /// turning up. The volume set, or none when it can't be set.
    virtual std::optional<double> applyVolumeGesture(double delta, std::optional<double> base) = 0;

Q_SIGNALS:
    void snapshotReported(const ShelfSystemSnapshot& snapshot);
    void eventReported(const ShelfSystemEvent& event);
};

/// Reads nothing and reports nothing.
class InertShelfSystemMonitor final : public ShelfSystemMonitor {
public:
    void setVolumeKeyInterceptionEnabled(bool enabled) override { volumeKeyInterception = enabled; }
    void setBrightnessKeyMonitoringEnabled(bool enabled) override { brightnessKeyMonitoring = enabled; }
    void setHeadphoneMonitoringEnabled(bool enabled) override { headphoneMonitoring = enabled; }
    void start() override { started = true; }
    void stop() override { started = false; }
    [[nodiscard]] ShelfBluetoothAuthorization bluetoothAuthorization() const override
    {
        return ShelfBluetoothAuthorization::unavailable;
    }
    void requestBluetoothAuthorization() override {}
    void refreshBluetoothDevices() override {}
    [[nodiscard]] std::optional<int> batteryTimeRemainingMinutes() const override { return std::nullopt; }
    std::optional<double> applyVolumeGesture(double, std::optional<double>) override { return std::nullopt; }

    bool volumeKeyInterception = false;
    bool brightnessKeyMonitoring = false;
    bool headphoneMonitoring = false;
    bool started = false;
};

} // namespace Pellmora
