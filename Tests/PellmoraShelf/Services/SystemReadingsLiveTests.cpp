/*
 * Runs the shelf's system readers against real processes: a PulseAudio server driven through pactl
 * and parecord, a shell that keeps a file open, and a mock BlueZ service on the bus. The tests
 * change something from outside and then wait with eventually, because the readings follow in
 * their own time. Helpers are locals, so the end of a scope takes a server or a recording away,
 * which one test uses to make the sound server go and come back. Volumes are fractions here, 1.0
 * being the nominal level that pactl calls 100%.
 */
#include <PellmoraDesktop/Session/Permissions.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Shelf/System/BlueZHeadphoneReader.h>
#include <PellmoraShelf/Services/System/HardwareShelfSystemMonitor.h>
#include <PellmoraShelf/Services/System/SystemShelfDeviceUseReader.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/ChildProcess.h>
#include <Support/Live/MockService.h>
#include <Support/Live/RealInput.h>

#include <QDBusVariant>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

using namespace Testing;
using namespace ShelfSystemEvents;

/// A sound server of the test's own, with a sink and a source that nothing plays or records.
class SoundServer {
public:
    // With -n the server skips its default script, so the modules loaded here are the whole setup
    // and no real sound card joins in. An idle time of -1 keeps it up while no client is
    // connected. The log has to go to stderr at info level because the startup line awaited below
    // is written there.
    SoundServer()
        : m_server(u"pulseaudio"_s,
                   {u"-n"_s, u"--exit-idle-time=-1"_s, u"--log-target=stderr"_s, u"--log-level=info"_s,
                    u"--load=module-null-sink sink_name=speaker"_s, u"--load=module-null-source source_name=mic"_s,
                    u"--load=module-native-protocol-unix"_s})
    {
        // Waiting here lets callers use pactl as soon as they hold a SoundServer. It is an EXPECT
        // because ASSERT macros return from the function, which a constructor does not allow.
        EXPECT_TRUE(m_server.waitForOutput(u"Daemon startup complete"_s));
    }

    static void pactl(const QStringList& arguments) { runProgram(u"pactl"_s, arguments); }
    // Gives back pactl's whole text, in which the level is a rounded percentage; callers look for
    // a piece such as "36%".
    [[nodiscard]] static QString volume() { return runProgram(u"pactl"_s, {u"get-sink-volume"_s, u"speaker"_s}); }

private:
    ChildProcess m_server;
};

/// The server keeps levels in steps of 1/65536.
bool isNear(std::optional<double> volume, double level)
{
    // 30% would be 19660.8 steps, so what is read back can differ from 0.3 by about 0.000015. The
    // tolerance forgives that, yet stays far below the smallest change made here, 0.015625. A
    // missing volume is near nothing.
    return volume && std::abs(*volume - level) < 0.001;
}

TEST(SystemReadings, FollowTheOutputAndTakeItsVolumeKeys)
{
    const SoundServer server;
    SoundServer::pactl({u"set-sink-volume"_s, u"speaker"_s, u"50%"_s});
    SystemClock clock;
    const X11Permissions permissions;
    HardwareShelfSystemMonitor monitor({.clock = clock, .permissions = permissions},
                                       HardwareShelfSystemMonitor::liveDevices(clock));
    std::vector<ShelfSystemEvent> events;
    QObject::connect(&monitor, &ShelfSystemMonitor::eventReported,
                     [&](const ShelfSystemEvent& event) { events.push_back(event); });
    // Asked for before the start, so that the status can be active as soon as the first reading is
    // in.
    monitor.setVolumeKeyInterceptionEnabled(true);
    monitor.start();
    // An exact comparison works for this level, since 50% is 32768 of 65536 steps. The rest builds
    // on this reading, hence the ASSERT; a missing volume prints as -1.
    ASSERT_TRUE(eventually([&] { return monitor.snapshot().volume == 0.5 && monitor.snapshot().muted == false; }))
        << monitor.snapshot().volume.value_or(-1) << " " << monitor.snapshot().muted.value_or(true);
    EXPECT_EQ(monitor.volumeInterceptionStatus(), ShelfVolumeInterceptionStatus::active);

    SoundServer::pactl({u"set-sink-volume"_s, u"speaker"_s, u"30%"_s});
    SoundServer::pactl({u"set-sink-mute"_s, u"speaker"_s, u"1"_s});
    EXPECT_TRUE(eventually([&] { return isNear(monitor.snapshot().volume, 0.3) && monitor.snapshot().muted == true; }));

    // A raised volume stays muted; the fine step is a quarter of the usual one.
    RealInput::key(u"XF86AudioRaiseVolume"_s);
    // The usual step is 1/16: 0.3 + 0.0625 = 0.3625, which pactl rounds to 36%.
    EXPECT_TRUE(eventually([&] { return isNear(monitor.snapshot().volume, 0.3625); }));
    EXPECT_TRUE(SoundServer::volume().contains(u"36%"_s)) << SoundServer::volume().toStdString();
    RealInput::key(u"alt+shift+XF86AudioLowerVolume"_s);
    // A quarter of 0.0625 is 0.015625, so 0.3625 goes down to 0.346875.
    EXPECT_TRUE(eventually([&] { return isNear(monitor.snapshot().volume, 0.346875); }));
    RealInput::key(u"XF86AudioMute"_s);
    EXPECT_TRUE(eventually([&] { return monitor.snapshot().muted == false; }));
    // One event for each of the three key presses so far. The changes made through pactl must not
    // count as handled keys.
    EXPECT_EQ(std::ranges::count_if(events,
                                    [](const auto& event) { return std::holds_alternative<VolumeKeyHandled>(event); }),
              3);

    // Without the switch, the keys are the desktop's again.
    monitor.setVolumeKeyInterceptionEnabled(false);
    RealInput::key(u"XF86AudioRaiseVolume"_s);
    // Nothing is supposed to happen, so there is no condition to wait for; the turns give a key
    // that was wrongly taken time to show. The expected 35% is the 0.346875 from before.
    for (int turn = 0; turn < 20; ++turn)
        settle();
    EXPECT_TRUE(SoundServer::volume().contains(u"35%"_s)) << SoundServer::volume().toStdString();

    // Above its nominal level the output reads as full, and turning it up leaves it where it is.
    monitor.setVolumeKeyInterceptionEnabled(true);
    SoundServer::pactl({u"set-sink-volume"_s, u"speaker"_s, u"150%"_s});
    // The server holds 1.5, but the snapshot stops at 1.0.
    EXPECT_TRUE(eventually([&] { return monitor.snapshot().volume == 1.0; }));
    RealInput::key(u"XF86AudioRaiseVolume"_s);
    // The volume must stay as it is, so the fourth handled event is the sign that the key has been
    // dealt with. Checking the server earlier would prove nothing.
    EXPECT_TRUE(eventually([&] {
        return std::ranges::count_if(events,
                                     [](const auto& event) { return std::holds_alternative<VolumeKeyHandled>(event); })
               == 4;
    }));
    // Asked of the server itself, since the snapshot would read 1.0 even if the key had pulled the
    // output down to 100%.
    EXPECT_TRUE(SoundServer::volume().contains(u"150%"_s)) << SoundServer::volume().toStdString();

    monitor.stop();
    // Stopping gives the keys back although the switch is still on.
    EXPECT_EQ(monitor.volumeInterceptionStatus(), ShelfVolumeInterceptionStatus::disabled);
}

TEST(SystemReadings, FindTheSoundServerWhenItComesAndAgainAfterItWent)
{
    SystemClock clock;
    const X11Permissions permissions;
    HardwareShelfSystemMonitor monitor({.clock = clock, .permissions = permissions},
                                       HardwareShelfSystemMonitor::liveDevices(clock));
    // Started while the test has no server running, so the monitor has to notice one that comes
    // later.
    monitor.start();
    for (int round = 0; round < 2; ++round) {
        // Ends with each round, so the second round meets a monitor that has just lost its server.
        const SoundServer server;
        SoundServer::pactl({u"set-sink-volume"_s, u"speaker"_s, round == 0 ? u"20%"_s : u"40%"_s});
        // The levels differ between the rounds, so a reading left over from the first server
        // cannot pass for one from the second.
        EXPECT_TRUE(eventually([&] { return isNear(monitor.snapshot().volume, round == 0 ? 0.2 : 0.4); }, 10s));
    }
}

TEST(SystemReadings, SeeARecordingOfAMicrophoneButNotOfAMonitor)
{
    const SoundServer server;
    const QTemporaryDir folder;
    const SystemShelfDeviceUseReader reader;
    EXPECT_FALSE(reader.read().microphone);
    {
        // PulseAudio gives every sink a monitor source that carries what the sink plays. Recording
        // it is not listening to a microphone.
        ChildProcess monitorRecording(u"parecord"_s, {u"--device=speaker.monitor"_s, folder.filePath(u"a.wav"_s)});
        ChildProcess recording(u"parecord"_s, {u"--device=mic"_s, folder.filePath(u"b.wav"_s)});
        EXPECT_TRUE(eventually([&] { return reader.read().microphone; }));
        // Just the microphone's recording ends. The other one is still running, so the reading can
        // turn false only if a monitor is left out of account.
        recording.terminate();
        EXPECT_TRUE(eventually([&] { return !reader.read().microphone; }));
    }
}

TEST(SystemReadings, SeeAProcessHoldingAVideoDevice)
{
    const QTemporaryDir devices;
    QFile node(devices.filePath(u"video0"_s));
    ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    node.close();
    // The prefix stands in for the real device path, so the plain file video0 in the temporary
    // folder is matched by the start of its name.
    const SystemShelfDeviceUseReader reader({.devicePrefix = devices.filePath(u"video"_s)});
    EXPECT_FALSE(reader.read().camera);
    // The shell gets the file's path as $0 and opens it as descriptor 3, then reports that it
    // holds it. The second exec turns the shell into sleep within the same process, so terminating
    // it also closes the descriptor; a separate sleep would live on and keep the file open.
    ChildProcess holder(u"sh"_s, {u"-c"_s, u"exec 3<\"$0\"; echo holding; exec sleep 60"_s, node.fileName()});
    ASSERT_TRUE(holder.waitForOutput(u"holding"_s));
    EXPECT_TRUE(eventually([&] { return reader.read().camera; }));
    holder.terminate();
    // Read once without waiting, so this counts on the process being gone when terminate returns.
    EXPECT_FALSE(reader.read().camera);
}

TEST(SystemReadings, FollowHeadphonesAndTheirBatteryInBlueZ)
{
    SystemClock clock;
    BlueZHeadphoneReader reader(clock);
    std::vector<std::pair<ShelfBluetoothAuthorization, std::optional<std::vector<ShelfBluetoothDevice>>>> reports;
    QObject::connect(&reader, &BlueZHeadphoneReader::changed,
                     [&](auto authorization, const auto& devices) { reports.emplace_back(authorization, devices); });
    reader.requestAuthorization();
    // No mock is up yet, so the first report has to tell that Bluetooth is unavailable.
    EXPECT_TRUE(eventually([&] { return !reports.empty(); }));
    EXPECT_EQ(reader.authorization(), ShelfBluetoothAuthorization::unavailable);

    const MockService bluez(u"bluez5"_s, u"org.bluez"_s, u"/"_s);
    bluez.send(u"/"_s, u"org.bluez.Mock"_s, u"AddAdapter"_s, {u"hci0"_s, u"laptop"_s});
    // The mock answers with the object path of the new device, which the later calls address.
    const QString device =
        bluez.send(u"/"_s, u"org.bluez.Mock"_s, u"AddDevice"_s, {u"hci0"_s, u"AA:BB:CC:DD:EE:FF"_s, u"Buds"_s});
    const QString deviceInterface = u"org.bluez.Device1"_s;
    bluez.set(device, deviceInterface, u"Modalias"_s, u"bluetooth:v004Cp2014d0100"_s);
    // The battery is an interface of its own on the device's object. Its percentage is a byte on
    // the bus, hence uchar; an int would travel as another type.
    bluez.send(device, u"org.freedesktop.DBus.Mock"_s, u"AddProperties"_s,
               {u"org.bluez.Battery1"_s, QVariantMap{{u"Percentage"_s, QVariant::fromValue(uchar(80))}}});
    reader.setMonitoringEnabled(true);
    // Compares the whole device at once and is false while there is no list. The name Buds gives
    // no hint of the kind expected here.
    const auto shows = [&](bool connected, int percent) {
        const auto& devices = reader.devices();
        return devices && devices->size() == 1 && devices->front().connected == connected
               && devices->front().overallPercent == percent && devices->front().name == u"Buds"_s
               && devices->front().kind == ShelfBluetoothDevice::Kind::airPods;
    };
    EXPECT_TRUE(eventually([&] { return shows(false, 80); }));
    EXPECT_EQ(reader.authorization(), ShelfBluetoothAuthorization::authorized);
    // Kept to show that the device stays the same one when its connection and battery change.
    const QUuid id = reader.devices()->front().id;

    bluez.set(device, deviceInterface, u"Connected"_s, true);
    bluez.set(device, u"org.bluez.Battery1"_s, u"Percentage"_s, QVariant::fromValue(uchar(55)));
    // The two properties change one after the other, so a state with just one of them new may pass
    // by first.
    EXPECT_TRUE(eventually([&] { return shows(true, 55); }));
    EXPECT_EQ(reader.devices()->front().id, id);

    reader.setMonitoringEnabled(false);
    // Without monitoring the list is absent rather than empty: unknown is not the same as no
    // headphones.
    EXPECT_EQ(reader.devices(), std::nullopt);
}

} // namespace
} // namespace Pellmora
