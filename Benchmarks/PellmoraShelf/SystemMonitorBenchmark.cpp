// One pass of the system monitor: a change reported by the output, read on the audio worker, compared, sent as events
// and published as a snapshot. Then the pieces that run on their own: the headphones' report and the device use.

#include <PellmoraPlatform/Shelf/System/BlueZHeadphoneReader.h>
#include <PellmoraPlatform/Shelf/System/DeviceUseProbe.h>
#include <PellmoraShelf/Services/System/HardwareShelfSystemMonitor.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Shelf/FakeSystemDevices.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace Pellmora {
namespace {

using namespace Testing;

/// Its level moves by a little on every read, so that every pass changes the snapshot.
class MovingAudio final : public ShelfAudioHardware {
public:
    ShelfAudioReading readAudio() override
    {
        // Steps from 0.1 upwards and falls back to 0.1 once it is above 0.9, so two reads in a row
        // differ and the level stays within the range of a volume.
        m_volume = m_volume > 0.9 ? 0.1 : m_volume + 0.01;
        return {.volume = m_volume, .muted = false, .canSetVolume = true, .canSetMute = true};
    }
    // Both setters report no reading and leave the level alone, so that nothing but a read moves
    // it.
    std::optional<ShelfAudioReading> setVolume(double) override { return std::nullopt; }
    std::optional<ShelfAudioReading> setMuted(bool) override { return std::nullopt; }

private:
    // Atomic because the reads happen on the audio worker, while the object is made on the main
    // thread.
    std::atomic<double> m_volume = 0.1;
};

void onePass(benchmark::State& state)
{
    ManualClock clock;
    SwitchablePermissions permissions;
    // An empty folder, so the backlight reader finds no device in it, whatever the machine has.
    const QTemporaryDir backlight;
    // No connection was opened under this name, so the object is a disconnected one and the parts
    // that receive it get no traffic from a real bus.
    const QDBusConnection noBus(u"no bus"_s);
    auto observer = std::make_unique<FakeObserver>();
    // The monitor takes ownership of the observer below. This pointer is kept to send changes
    // through it, and holds only while the monitor lives.
    FakeObserver* changes = observer.get();
    HardwareShelfSystemMonitor monitor({.clock = clock, .permissions = permissions},
                                       {.audio = std::make_unique<MovingAudio>(),
                                        .audioObserver = std::move(observer),
                                        .keys = std::make_unique<FakeKeys>(),
                                        .backlight = BacklightReader(backlight.path()),
                                        .power = std::make_unique<PowerSourceMonitor>(clock, noBus),
                                        .headphones = std::make_unique<BlueZHeadphoneReader>(clock, noBus),
                                        .systemBus = noBus});
    QEventLoop loop;
    QObject::connect(&monitor, &ShelfSystemMonitor::snapshotReported, &loop, &QEventLoop::quit);
    monitor.start();
    // Waits for the snapshot that the start brings, so that it is neither timed nor taken for the
    // answer to the first change.
    loop.exec();
    for (auto _ : state) {
        Q_EMIT changes->changed();
        // Returns when the snapshot is reported. A quit that came before exec() would be lost, so
        // this relies on the report arriving through the event loop, after the worker's read.
        loop.exec();
    }
}
BENCHMARK(onePass)->Unit(benchmark::kMicrosecond);

/// Ten paired devices, four of them headphones with a battery.
QVariantMap managedObjects()
{
    QVariantMap objects{{u"/org/bluez/hci0"_s, QVariantMap{{u"org.bluez.Adapter1"_s, QVariantMap{}}}}};
    for (int index = 0; index < 10; ++index) {
        // Padded to two digits: index 7 gives an address that ends in 07.
        const QString address = u"AA:BB:CC:DD:EE:%1"_s.arg(index, 2, 10, QChar(u'0'));
        // Devices with an even index are connected, so of the four headphones 0 and 2 are, and 1
        // and 3 are not.
        QVariantMap interfaces{
            {u"org.bluez.Device1"_s,
             QVariantMap{{u"Address"_s, address},
                         {u"Alias"_s, u"Device %1"_s.arg(index)},
                         {u"Connected"_s, index % 2 == 0},
                         {u"Modalias"_s, index < 4 ? u"bluetooth:v004Cp2014d0100"_s : u"usb:v1D6Bp0246d0540"_s}}}};
        // The levels run from 50 to 53, so the four can be told apart.
        if (index < 4)
            interfaces.insert(u"org.bluez.Battery1"_s, QVariantMap{{u"Percentage"_s, 50 + index}});
        objects.insert(u"/org/bluez/hci0/dev_"_s + QString::number(index), interfaces);
    }
    return objects;
}

void headphoneReport(benchmark::State& state)
{
    // Built once outside the loop, so that the time covers making the profile and parsing it, and
    // not the making of the map.
    const QVariantMap objects = managedObjects();
    for (auto _ : state) {
        const auto records = ShelfBluetoothProfileParser::parse(*BlueZHeadphoneReader::profileOf(objects));
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(headphoneReport)->Unit(benchmark::kMicrosecond);

void cameraScan(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DeviceUseProbe::cameraInUse({}));
}
BENCHMARK(cameraScan)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Pellmora

int main(int argc, char** argv)
{
    // Created before the benchmarks run and alive until they end, since the monitor's pass needs
    // an application for its event loop.
    const QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
