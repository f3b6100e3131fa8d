#pragma once

#include <PellmoraDesktop/Input/MediaKeys.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Tasks/Worker.h>
#include <PellmoraPlatform/Power/PowerSourceMonitor.h>
#include <PellmoraPlatform/Shelf/System/BacklightReader.h>
#include <PellmoraPlatform/Shelf/System/BlueZHeadphoneReader.h>
#include <PellmoraPlatform/Shelf/System/ShelfAudioHardware.h>
#include <PellmoraPlatform/Shelf/System/ShelfAudioObserver.h>
#include <PellmoraShelf/Services/ShelfSystemMonitor.h>

#include <QDBusConnection>

#include <memory>

namespace Pellmora {

class Permissions;

/// The shelf's readings of this machine: the default output's volume and mute, the battery, the built-in panel's
/// brightness and the headphones. While the shelf wants it, it takes over the volume keys and applies them itself,
/// and re-reads the brightness shortly after a brightness key.
///
/// Audio is read and written on one serial worker, so readings land in the order they were asked for; a reading asked
/// for before a stop is dropped.
class HardwareShelfSystemMonitor final : public ShelfSystemMonitor {
    Q_OBJECT

public:
    /// The machine's facilities, owned by the monitor.
    struct Devices {
        std::unique_ptr<ShelfAudioHardware> audio;
        std::unique_ptr<ShelfAudioObserver> audioObserver;
        std::unique_ptr<MediaKeys> keys;
        BacklightReader backlight;
        std::unique_ptr<PowerSourceMonitor> power;
        std::unique_ptr<BlueZHeadphoneReader> headphones;
        /// Where UPower's estimate of the time left is read.
        QDBusConnection systemBus;
    };

    struct Parts {
        Clock& clock;
        const Permissions& permissions;
    };

    HardwareShelfSystemMonitor(Parts parts, Devices devices);
    ~HardwareShelfSystemMonitor() override;

    /// PulseAudio or PipeWire, UPower, BlueZ, the kernel's backlight and the X server's keys.
    [[nodiscard]] static Devices liveDevices(Clock& clock);

    void setVolumeKeyInterceptionEnabled(bool enabled) override;
    void setBrightnessKeyMonitoringEnabled(bool enabled) override;
    void setHeadphoneMonitoringEnabled(bool enabled) override;
    void start() override;
    void stop() override;

    [[nodiscard]] ShelfBluetoothAuthorization bluetoothAuthorization() const override;
    void requestBluetoothAuthorization() override;
    void refreshBluetoothDevices() override;
    [[nodiscard]] std::optional<int> batteryTimeRemainingMinutes() const override { return m_timeRemaining; }
    /// Answers from the latest reading and writes on the audio worker, so that a scroll never waits for the server;
    /// the written level reaches the snapshot through the change that the server reports.
    std::optional<double> applyVolumeGesture(double delta, std::optional<double> base) override;

    [[nodiscard]] const ShelfSystemSnapshot& snapshot() const { return m_snapshot; }
    [[nodiscard]] ShelfVolumeInterceptionStatus volumeInterceptionStatus() const { return m_volumeStatus; }
    [[nodiscard]] ShelfBrightnessMonitoringStatus brightnessMonitoringStatus() const { return m_brightnessStatus; }

    /// Applies a volume key to the hardware, on the calling thread. The confirmed reading, or none when the key should
    /// go on to the desktop.
    [[nodiscard]] static std::optional<ShelfAudioReading> applyVolumeKey(ShelfAudioHardware& hardware,
                                                                         ShelfVolumeKey key, bool fine);

private:
    void refreshAudio();
    Task<> readAudio(int session);
    void updateAudio(const ShelfAudioReading& reading);
    void updateBattery();
    void updatePowerConnection();
    void updateBrightness();
    void updateBluetooth(ShelfBluetoothAuthorization authorization,
                         const std::optional<std::vector<ShelfBluetoothDevice>>& devices);
    void publish(const ShelfSystemSnapshot& snapshot);
    void send(const ShelfSystemEvent& event);

    void updateVolumeTap();
    void updateBrightnessTap();
    void setVolumeStatus(ShelfVolumeInterceptionStatus status);
    void setBrightnessStatus(ShelfBrightnessMonitoringStatus status);
    void handleVolumeKey(MediaKeys::VolumeKey key, bool fine);
    Task<> applyKey(ShelfVolumeKey key, bool fine, int session);
    Task<> rereadBrightness();
    Task<> readTimeRemaining();
    void followScreens();

    Parts m_parts;
    Devices m_devices;
    ShelfSystemSnapshot m_snapshot;
    std::optional<ShelfAudioReading> m_audio;
    std::optional<int> m_timeRemaining;
    ShelfVolumeInterceptionStatus m_volumeStatus = ShelfVolumeInterceptionStatus::disabled;
    ShelfBrightnessMonitoringStatus m_brightnessStatus = ShelfBrightnessMonitoringStatus::disabled;
    bool m_volumeKeysEnabled = false;
    bool m_brightnessKeysEnabled = false;
    bool m_headphonesEnabled = false;
    bool m_started = false;
    bool m_volumeKeysGrabbed = false;
    bool m_brightnessKeysHeard = false;
    int m_session = 0;
    QList<QMetaObject::Connection> m_screenConnections;
    TaskHandle m_brightnessReread;
    /// Declared after the devices, so that it waits for the audio work that uses them before they go.
    SerialWorker m_audioWorker;
    TaskScope m_tasks;
};

} // namespace Pellmora
