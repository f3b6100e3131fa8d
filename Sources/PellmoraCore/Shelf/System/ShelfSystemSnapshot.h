#pragma once

#include <PellmoraFoundation/Enumeration.h>

#include <QUuid>

#include <optional>
#include <variant>
#include <vector>

/// What the system monitor reads for the shelf: volume, brightness, the battery and connected headphones, and the
/// changes it reports one by one. Whatever it cannot read is absent.
namespace Pellmora {

enum class ShelfBluetoothAuthorization { notRequested, authorized, denied, restricted, unavailable };
constexpr auto rawValues(ShelfBluetoothAuthorization)
{
    return RawValues{"notRequested", "authorized", "denied", "restricted", "unavailable"};
}

/// The volume keys that the monitor can take over.
enum class ShelfVolumeKey { up, down, mute };
constexpr auto rawValues(ShelfVolumeKey)
{
    return RawValues{"up", "down", "mute"};
}

/// Whether the volume keys are taken over, and if not, why.
enum class ShelfVolumeInterceptionStatus {
    disabled,
    active,
    unsupportedOutputDevice,
    inputMonitoringPermissionRequired,
    tapUnavailable
};
constexpr auto rawValues(ShelfVolumeInterceptionStatus)
{
    return RawValues{"disabled", "active", "unsupportedOutputDevice", "inputMonitoringPermissionRequired",
                     "tapUnavailable"};
}

/// Whether the brightness keys are listened to, and if not, why.
enum class ShelfBrightnessMonitoringStatus { disabled, active, inputMonitoringPermissionRequired, tapUnavailable };
constexpr auto rawValues(ShelfBrightnessMonitoringStatus)
{
    return RawValues{"disabled", "active", "inputMonitoringPermissionRequired", "tapUnavailable"};
}

struct ShelfBluetoothDevice {
    enum class Kind { airPods, beats };

    QUuid id{};
    Kind kind = Kind::airPods;
    std::optional<QString> name{};
    bool connected = false;
    std::optional<int> leftPercent{};
    std::optional<int> rightPercent{};
    std::optional<int> casePercent{};
    std::optional<int> overallPercent{};

    friend bool operator==(const ShelfBluetoothDevice&, const ShelfBluetoothDevice&) = default;
};

struct ShelfSystemSnapshot {
    /// 0 to 1.
    std::optional<double> volume{};
    std::optional<bool> muted{};
    /// 0 to 100.
    std::optional<double> batteryPercent{};
    std::optional<bool> charging{};
    std::optional<bool> connectedToPower{};
    /// 0 to 1.
    std::optional<double> brightness{};
    ShelfBluetoothAuthorization bluetoothAuthorization = ShelfBluetoothAuthorization::notRequested;
    std::optional<std::vector<ShelfBluetoothDevice>> bluetoothDevices{};

    friend bool operator==(const ShelfSystemSnapshot&, const ShelfSystemSnapshot&) = default;
};

/// One change the monitor saw.
namespace ShelfSystemEvents {

struct VolumeChanged {
    std::optional<double> volume{};
    friend bool operator==(const VolumeChanged&, const VolumeChanged&) = default;
};
struct MuteChanged {
    std::optional<bool> muted{};
    friend bool operator==(const MuteChanged&, const MuteChanged&) = default;
};
struct BatteryChanged {
    std::optional<double> percent{};
    std::optional<bool> charging{};
    friend bool operator==(const BatteryChanged&, const BatteryChanged&) = default;
};
struct PowerConnectionChanged {
    std::optional<bool> connected{};
    friend bool operator==(const PowerConnectionChanged&, const PowerConnectionChanged&) = default;
};
struct BrightnessChanged {
    std::optional<double> brightness{};
    friend bool operator==(const BrightnessChanged&, const BrightnessChanged&) = default;
};
struct BluetoothAuthorizationChanged {
    ShelfBluetoothAuthorization authorization = ShelfBluetoothAuthorization::notRequested;
    friend bool operator==(const BluetoothAuthorizationChanged&, const BluetoothAuthorizationChanged&) = default;
};
struct BluetoothDevicesChanged {
    std::optional<std::vector<ShelfBluetoothDevice>> devices{};
    friend bool operator==(const BluetoothDevicesChanged&, const BluetoothDevicesChanged&) = default;
};
/// A volume key that the monitor took over and applied itself.
struct VolumeKeyHandled {
    ShelfVolumeKey key = ShelfVolumeKey::up;
    friend bool operator==(const VolumeKeyHandled&, const VolumeKeyHandled&) = default;
};
struct VolumeInterceptionChanged {
    ShelfVolumeInterceptionStatus status = ShelfVolumeInterceptionStatus::disabled;
    friend bool operator==(const VolumeInterceptionChanged&, const VolumeInterceptionChanged&) = default;
};
struct BrightnessMonitoringChanged {
    ShelfBrightnessMonitoringStatus status = ShelfBrightnessMonitoringStatus::disabled;
    friend bool operator==(const BrightnessMonitoringChanged&, const BrightnessMonitoringChanged&) = default;
};
struct OutputDeviceChanged {
    friend bool operator==(const OutputDeviceChanged&, const OutputDeviceChanged&) = default;
};

} // namespace ShelfSystemEvents

using ShelfSystemEvent =
    std::variant<ShelfSystemEvents::VolumeChanged, ShelfSystemEvents::MuteChanged, ShelfSystemEvents::BatteryChanged,
                 ShelfSystemEvents::PowerConnectionChanged, ShelfSystemEvents::BrightnessChanged,
                 ShelfSystemEvents::BluetoothAuthorizationChanged, ShelfSystemEvents::BluetoothDevicesChanged,
                 ShelfSystemEvents::VolumeKeyHandled, ShelfSystemEvents::VolumeInterceptionChanged,
                 ShelfSystemEvents::BrightnessMonitoringChanged, ShelfSystemEvents::OutputDeviceChanged>;

/// The output device's audio state, for a volume gesture.
struct ShelfAudioReading {
    std::optional<double> volume{};
    std::optional<bool> muted{};
    bool canSetVolume = false;
    bool canSetMute = false;

    friend bool operator==(const ShelfAudioReading&, const ShelfAudioReading&) = default;
};

/// Whether some program uses the camera now, and whether one records from the microphone.
struct ShelfDeviceUse {
    bool camera = false;
    bool microphone = false;

    [[nodiscard]] bool any() const { return camera || microphone; }
    friend bool operator==(const ShelfDeviceUse&, const ShelfDeviceUse&) = default;
};

} // namespace Pellmora
