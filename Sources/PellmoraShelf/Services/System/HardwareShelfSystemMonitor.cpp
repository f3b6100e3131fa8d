/*
 * Turns device signals and direct readings into events for single changes and snapshots of the
 * whole state. The constructor connects the devices, start() takes the first readings, and each
 * update method compares with m_snapshot, sends an event for what differs, then publishes. Audio
 * calls run on m_audioWorker and come back through coroutines, which check m_started and m_session
 * before they touch state. Taking the volume keys depends on the settings, the permission and the
 * latest audio reading, so updateVolumeTap() runs again whenever the settings, the started state
 * or the reading may have changed.
 */
#include <PellmoraShelf/Services/System/HardwareShelfSystemMonitor.h>

#include <PellmoraCore/Shelf/System/ShelfVolumeRules.h>
#include <PellmoraDesktop/Input/X11MediaKeys.h>
#include <PellmoraDesktop/Session/Permissions.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraPlatform/Power/PowerSourceMonitor.h>
#include <PellmoraPlatform/Shelf/System/BatteryTimeRemaining.h>
#include <PellmoraPlatform/Shelf/System/BlueZHeadphoneReader.h>
#include <PellmoraPlatform/Shelf/System/PulseAudioHardware.h>
#include <PellmoraPlatform/Shelf/System/PulseAudioObserver.h>

#include <QGuiApplication>
#include <QScreen>

namespace Pellmora {

namespace {

using namespace ShelfSystemEvents;
using VolumeStatus = ShelfVolumeInterceptionStatus;
using BrightnessStatus = ShelfBrightnessMonitoringStatus;

/// Long enough for the desktop to have applied a brightness key, and to take a burst of them as one.
constexpr auto brightnessSettling = 180ms;

// Mute leaves the switch and shares the final return, so the function has a value on each path.
ShelfVolumeKey shelfKey(MediaKeys::VolumeKey key)
{
    switch (key) {
    case MediaKeys::VolumeKey::up: return ShelfVolumeKey::up;
    case MediaKeys::VolumeKey::down: return ShelfVolumeKey::down;
    case MediaKeys::VolumeKey::mute: break;
    }
    return ShelfVolumeKey::mute;
}

} // namespace

// Connects signals but starts no device, so nothing is followed until start(). Signals can still
// arrive while stopped, which is why the handlers that read or report check m_started.
HardwareShelfSystemMonitor::HardwareShelfSystemMonitor(Parts parts, Devices devices)
    : m_parts(parts)
    , m_devices(std::move(devices))
{
    connect(m_devices.audioObserver.get(), &ShelfAudioObserver::changed, this,
            &HardwareShelfSystemMonitor::refreshAudio);
    connect(m_devices.audioObserver.get(), &ShelfAudioObserver::outputDeviceChanged, this, [this] {
        if (m_started)
            send(OutputDeviceChanged{});
    });
    connect(m_devices.power.get(), &PowerSourceMonitor::batteryChanged, this, [this] {
        updateBattery();
        m_tasks.start(readTimeRemaining());
    });
    connect(m_devices.power.get(), &PowerSourceMonitor::onBatteryChanged, this,
            &HardwareShelfSystemMonitor::updatePowerConnection);
    connect(m_devices.headphones.get(), &BlueZHeadphoneReader::changed, this,
            &HardwareShelfSystemMonitor::updateBluetooth);
    connect(m_devices.keys.get(), &MediaKeys::volumeKeyPressed, this, &HardwareShelfSystemMonitor::handleVolumeKey);
    // The grab is already gone here, so the flag is cleared without a release. With the flag down,
    // the next updateVolumeTap(), for instance after an audio reading, tries to grab again.
    connect(m_devices.keys.get(), &MediaKeys::volumeKeysLost, this, [this] {
        m_volumeKeysGrabbed = false;
        setVolumeStatus(ShelfVolumeInterceptionStatus::tapUnavailable);
    });
    // The handle is kept so that stop() and updateBrightnessTap() can cancel a reread that is
    // still waiting.
    connect(m_devices.keys.get(), &MediaKeys::brightnessKeyPressed, this, [this] {
        if (m_started)
            m_brightnessReread = m_tasks.start(rereadBrightness());
    });
}

// Stops while all members still exist, since stopping uses the devices and may send status events.
HardwareShelfSystemMonitor::~HardwareShelfSystemMonitor()
{
    stop();
}

HardwareShelfSystemMonitor::Devices HardwareShelfSystemMonitor::liveDevices(Clock& clock)
{
    return {.audio = std::make_unique<PulseAudioHardware>(),
            .audioObserver = std::make_unique<PulseAudioObserver>(clock),
            .keys = std::make_unique<X11MediaKeys>(clock),
            .backlight = BacklightReader(),
            .power = std::make_unique<PowerSourceMonitor>(clock),
            .headphones = std::make_unique<BlueZHeadphoneReader>(clock),
            .systemBus = QDBusConnection::systemBus()};
}

// std::exchange returns the old value, so repeating a setting does nothing. Before start() the
// wish is merely stored, because updateVolumeTap() treats a stopped monitor as disabled.
void HardwareShelfSystemMonitor::setVolumeKeyInterceptionEnabled(bool enabled)
{
    if (std::exchange(m_volumeKeysEnabled, enabled) != enabled)
        updateVolumeTap();
}

void HardwareShelfSystemMonitor::setBrightnessKeyMonitoringEnabled(bool enabled)
{
    if (std::exchange(m_brightnessKeysEnabled, enabled) != enabled)
        updateBrightnessTap();
}

// While stopped the choice is just remembered; start() hands it to the headphone reader.
void HardwareShelfSystemMonitor::setHeadphoneMonitoringEnabled(bool enabled)
{
    if (std::exchange(m_headphonesEnabled, enabled) != enabled && m_started)
        m_devices.headphones->setMonitoringEnabled(enabled);
}

void HardwareShelfSystemMonitor::start()
{
    if (m_started)
        return;
    // Must come before the readings below, since the update methods return early while this is
    // false.
    m_started = true;
    // A new number for each start tells apart readings asked for in different runs. A reading
    // asked for in session 3 that lands after a stop and a start finds session 4 and is dropped.
    ++m_session;
    m_devices.audioObserver->start();
    m_devices.power->start();
    followScreens();
    refreshAudio();
    updateBattery();
    updatePowerConnection();
    updateBrightness();
    m_tasks.start(readTimeRemaining());
    updateVolumeTap();
    updateBrightnessTap();
    // Checked again because the updates above emit signals, and a directly connected listener may
    // have called stop() meanwhile; monitoring must not be switched on after that.
    if (m_started)
        m_devices.headphones->setMonitoringEnabled(m_headphonesEnabled);
}

void HardwareShelfSystemMonitor::stop()
{
    // Cleared first, so that the two tap updates below take their disabled branch, let go of the
    // keys and report the status. The last snapshot is kept.
    m_started = false;
    m_devices.audioObserver->stop();
    m_devices.power->stop();
    m_devices.headphones->stop();
    // Emptying the list as it is walked makes a second stop() harmless and keeps a later start()
    // from doubling the connections.
    for (const QMetaObject::Connection& connection : std::exchange(m_screenConnections, {}))
        disconnect(connection);
    m_brightnessReread.cancel();
    updateVolumeTap();
    updateBrightnessTap();
}

ShelfBluetoothAuthorization HardwareShelfSystemMonitor::bluetoothAuthorization() const
{
    return m_devices.headphones->authorization();
}

void HardwareShelfSystemMonitor::requestBluetoothAuthorization()
{
    m_devices.headphones->requestAuthorization();
}

void HardwareShelfSystemMonitor::refreshBluetoothDevices()
{
    m_devices.headphones->refresh();
}

// Gives none until a first audio reading has arrived, when the output has no settable volume, or
// when neither a base nor a known volume exists. The returned level is the one asked for, handed
// back before the write has run, so it doesn't prove that the write succeeded.
std::optional<double> HardwareShelfSystemMonitor::applyVolumeGesture(double delta, std::optional<double> base)
{
    if (!m_audio || !m_audio->canSetVolume)
        return std::nullopt;
    const std::optional<double> from = base.or_else([&] { return m_audio->volume; });
    if (!from)
        return std::nullopt;
    const double target = ShelfVolumeRules::gestureTarget(delta, *from);
    // An unknown mute state compares unequal to true, so unmuting is tried only when the output is
    // known to be muted.
    const bool unmute = delta > 0 && m_audio->canSetMute && m_audio->muted == true;
    ShelfAudioHardware* hardware = m_devices.audio.get();
    m_tasks.start(m_audioWorker.run([hardware, target, unmute] {
        // If unmuting fails, the volume is left alone.
        if (!unmute || hardware->setMuted(false))
            std::ignore = hardware->setVolume(target);
    }));
    return target;
}

// Reads afresh instead of using m_audio, since it runs on the worker and must not touch the
// monitor's members. A write counts only when the reading it returns shows the wanted result: from
// unmuted, mute writes true, and a returned reading that still says false gives none.
std::optional<ShelfAudioReading> HardwareShelfSystemMonitor::applyVolumeKey(ShelfAudioHardware& hardware,
                                                                            ShelfVolumeKey key, bool fine)
{
    const ShelfAudioReading reading = hardware.readAudio();
    if (key == ShelfVolumeKey::mute) {
        if (!reading.canSetMute || !reading.muted)
            return std::nullopt;
        const bool wanted = !*reading.muted;
        auto written = hardware.setMuted(wanted);
        return written && written->muted == wanted ? written : std::nullopt;
    }
    const std::optional<double> target = ShelfVolumeRules::keyTarget(key, reading, fine);
    if (!target)
        return std::nullopt;
    auto written = hardware.setVolume(*target);
    return written && ShelfVolumeRules::confirmsVolume(*written, *target) ? written : std::nullopt;
}

void HardwareShelfSystemMonitor::refreshAudio()
{
    if (m_started)
        m_tasks.start(readAudio(m_session));
}

// Reads on the worker and resumes to store the result, provided that the monitor is still in the
// run that asked.
Task<> HardwareShelfSystemMonitor::readAudio(int session)
{
    ShelfAudioHardware* hardware = m_devices.audio.get();
    const ShelfAudioReading reading = co_await m_audioWorker.run([hardware] { return hardware->readAudio(); });
    if (m_started && session == m_session)
        updateAudio(reading);
}

// Stores the reading before anything else, because the gestures and the tap work from m_audio. The
// tap is updated last: a new output may have gained or lost the controls that make taking the keys
// worthwhile.
void HardwareShelfSystemMonitor::updateAudio(const ShelfAudioReading& reading)
{
    m_audio = reading;
    ShelfSystemSnapshot next = m_snapshot;
    if (reading.volume != m_snapshot.volume)
        send(VolumeChanged{reading.volume});
    if (reading.muted != m_snapshot.muted)
        send(MuteChanged{reading.muted});
    next.volume = reading.volume;
    next.muted = reading.muted;
    publish(next);
    updateVolumeTap();
}

// Without a battery both values are none, so a removed battery is reported once as a change to
// none, and later calls find nothing different.
void HardwareShelfSystemMonitor::updateBattery()
{
    if (!m_started)
        return;
    const auto& battery = m_devices.power->battery();
    const std::optional<double> percent = battery ? std::optional(battery->percent) : std::nullopt;
    const std::optional<bool> charging = battery ? std::optional(battery->charging) : std::nullopt;
    if (percent == m_snapshot.batteryPercent && charging == m_snapshot.charging)
        return;
    send(BatteryChanged{.percent = percent, .charging = charging});
    ShelfSystemSnapshot next = m_snapshot;
    next.batteryPercent = percent;
    next.charging = charging;
    publish(next);
}

void HardwareShelfSystemMonitor::updatePowerConnection()
{
    if (!m_started)
        return;
    // Without a battery UPower's "on battery" says nothing about a power adapter.
    const std::optional<bool> connected =
        m_devices.power->battery() ? std::optional(!m_devices.power->onBattery()) : std::nullopt;
    if (connected == m_snapshot.connectedToPower)
        return;
    send(PowerConnectionChanged{connected});
    ShelfSystemSnapshot next = m_snapshot;
    next.connectedToPower = connected;
    publish(next);
}

// Reads the backlight directly on the calling thread; an unreadable brightness is none and is
// reported like any other change.
void HardwareShelfSystemMonitor::updateBrightness()
{
    if (!m_started)
        return;
    const std::optional<double> brightness = m_devices.backlight.read();
    if (brightness == m_snapshot.brightness)
        return;
    send(BrightnessChanged{brightness});
    ShelfSystemSnapshot next = m_snapshot;
    next.brightness = brightness;
    publish(next);
}

void HardwareShelfSystemMonitor::updateBluetooth(ShelfBluetoothAuthorization authorization,
                                                 const std::optional<std::vector<ShelfBluetoothDevice>>& devices)
{
    if (authorization != m_snapshot.bluetoothAuthorization)
        send(BluetoothAuthorizationChanged{authorization});
    // No device list and an empty list compare as different, so going from one to the other is
    // reported.
    if (devices != m_snapshot.bluetoothDevices)
        send(BluetoothDevicesChanged{devices});
    ShelfSystemSnapshot next = m_snapshot;
    next.bluetoothAuthorization = authorization;
    next.bluetoothDevices = devices;
    publish(next);
}

// The one place that replaces m_snapshot. Callers send their events first, so a listener that
// calls snapshot() during an event still sees the old values.
void HardwareShelfSystemMonitor::publish(const ShelfSystemSnapshot& snapshot)
{
    if (snapshot == m_snapshot)
        return;
    m_snapshot = snapshot;
    Q_EMIT snapshotReported(m_snapshot);
}

void HardwareShelfSystemMonitor::send(const ShelfSystemEvent& event)
{
    Q_EMIT eventReported(event);
}

// Brings the key grab in line with the current state, and can be called repeatedly. Stopped or
// disabled comes first, then an output with neither volume nor mute control, then an existing
// grab, then the permission. After a refusal or a failed grab the flag stays false, so a later
// call tries again.
void HardwareShelfSystemMonitor::updateVolumeTap()
{
    const auto release = [this] {
        if (std::exchange(m_volumeKeysGrabbed, false))
            m_devices.keys->releaseVolumeKeys();
    };
    if (!m_started || !m_volumeKeysEnabled) {
        release();
        setVolumeStatus(VolumeStatus::disabled);
        return;
    }
    // Before the first reading m_audio is empty and the output gets the benefit of the doubt. One
    // working control is enough to keep the keys.
    if (m_audio && !m_audio->canSetVolume && !m_audio->canSetMute) {
        release();
        setVolumeStatus(VolumeStatus::unsupportedOutputDevice);
        return;
    }
    if (m_volumeKeysGrabbed)
        return;
    if (!m_parts.permissions.isGranted(Permission::eventListening)) {
        setVolumeStatus(VolumeStatus::inputMonitoringPermissionRequired);
        return;
    }
    m_volumeKeysGrabbed = m_devices.keys->grabVolumeKeys();
    setVolumeStatus(m_volumeKeysGrabbed ? VolumeStatus::active : VolumeStatus::tapUnavailable);
}

// Brightness keys are merely listened to, so unlike volume keys they get no answer; the desktop
// applies them and the monitor reads the result.
void HardwareShelfSystemMonitor::updateBrightnessTap()
{
    if (!m_started || !m_brightnessKeysEnabled) {
        if (std::exchange(m_brightnessKeysHeard, false))
            m_devices.keys->stopListeningToBrightnessKeys();
        m_brightnessReread.cancel();
        setBrightnessStatus(BrightnessStatus::disabled);
        return;
    }
    if (!m_parts.permissions.isGranted(Permission::eventListening)) {
        setBrightnessStatus(BrightnessStatus::inputMonitoringPermissionRequired);
        return;
    }
    if (m_brightnessKeysHeard)
        return;
    m_brightnessKeysHeard = m_devices.keys->listenToBrightnessKeys();
    setBrightnessStatus(m_brightnessKeysHeard ? BrightnessStatus::active : BrightnessStatus::tapUnavailable);
}

void HardwareShelfSystemMonitor::setVolumeStatus(ShelfVolumeInterceptionStatus status)
{
    if (std::exchange(m_volumeStatus, status) != status)
        send(VolumeInterceptionChanged{status});
}

void HardwareShelfSystemMonitor::setBrightnessStatus(ShelfBrightnessMonitoringStatus status)
{
    if (std::exchange(m_brightnessStatus, status) != status)
        send(BrightnessMonitoringChanged{status});
}

// A press that can't be taken is answered with false at once. Otherwise the answer waits for
// applyKey(), which knows whether the hardware followed.
void HardwareShelfSystemMonitor::handleVolumeKey(MediaKeys::VolumeKey key, bool fine)
{
    if (!m_started || !m_volumeKeysEnabled || !m_volumeKeysGrabbed) {
        m_devices.keys->answer(false);
        return;
    }
    m_tasks.start(applyKey(shelfKey(key), fine, m_session));
}

Task<> HardwareShelfSystemMonitor::applyKey(ShelfVolumeKey key, bool fine, int session)
{
    ShelfAudioHardware* hardware = m_devices.audio.get();
    const std::optional<ShelfAudioReading> reading =
        co_await m_audioWorker.run([hardware, key, fine] { return applyVolumeKey(*hardware, key, fine); });
    // All of this may have changed during the wait: the monitor stopped or restarted, or the grab
    // was lost.
    const bool handled = reading && m_started && session == m_session && m_volumeKeysGrabbed;
    m_devices.keys->answer(handled);
    if (!handled)
        co_return;
    // Updates first, so that a listener to VolumeKeyHandled already finds the new level in the
    // snapshot.
    updateAudio(*reading);
    send(VolumeKeyHandled{key});
}

Task<> HardwareShelfSystemMonitor::rereadBrightness()
{
    co_await m_parts.clock.sleep(brightnessSettling);
    updateBrightness();
}

// Replaces the stored estimate without a signal, even with none; until the read completes, callers
// get the previous one.
Task<> HardwareShelfSystemMonitor::readTimeRemaining()
{
    m_timeRemaining = co_await BatteryTimeRemaining::read(m_devices.systemBus);
}

// Screens coming, going or changing rank may alter which brightness can be read. Without a GUI
// application there is nothing to connect to.
void HardwareShelfSystemMonitor::followScreens()
{
    if (!qGuiApp)
        return;
    const auto reread = [this] { updateBrightness(); };
    m_screenConnections = {connect(qGuiApp, &QGuiApplication::screenAdded, this, reread),
                           connect(qGuiApp, &QGuiApplication::screenRemoved, this, reread),
                           connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, reread)};
}

} // namespace Pellmora

#include "moc_HardwareShelfSystemMonitor.cpp"
