/*
 * Drives HardwareShelfSystemMonitor with fake audio, a fake change observer, fake keys, a
 * brightness folder on disk and a clock moved by hand. Audio answers come from a worker, so the
 * tests count reads and let the event loop run before they look at results. Those come back as
 * events for single changes and as snapshots of the whole state, both gathered by the fixture.
 * make() builds a fresh monitor and has to run before a test can start one.
 */
#include <PellmoraPlatform/Power/PowerSourceMonitor.h>
#include <PellmoraPlatform/Shelf/System/BlueZHeadphoneReader.h>
#include <PellmoraShelf/Services/System/HardwareShelfSystemMonitor.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Printers.h>
#include <Support/Shelf/FakeSystemDevices.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

using namespace Testing;
using namespace ShelfSystemEvents;

const ShelfAudioReading settable{.volume = 0.4, .muted = false, .canSetVolume = true, .canSetMute = true};

class Monitor : public testing::Test {
protected:
    void make(ShelfAudioReading state = settable)
    {
        // The monitor will own the fakes, so plain pointers are kept to steer them. They are good
        // until the next make(), which destroys the old monitor and its devices.
        auto audio = std::make_unique<FakeAudio>(state);
        auto observer = std::make_unique<FakeObserver>();
        auto keys = std::make_unique<FakeKeys>();
        this->audio = audio.get();
        this->observer = observer.get();
        this->keys = keys.get();
        monitor.reset();
        writeBrightness(40);
        // A name no connection was made under gives a disconnected bus, so the power and headphone
        // readers hear nothing from the machine's real one.
        const QDBusConnection noBus(u"no bus"_s);
        monitor.emplace(HardwareShelfSystemMonitor::Parts{.clock = clock, .permissions = permissions},
                        HardwareShelfSystemMonitor::Devices{
                            .audio = std::move(audio),
                            .audioObserver = std::move(observer),
                            .keys = std::move(keys),
                            .backlight = BacklightReader(backlight.path()),
                            .power = std::make_unique<PowerSourceMonitor>(clock, noBus),
                            .headphones = std::make_unique<BlueZHeadphoneReader>(clock, noBus),
                            .systemBus = noBus,
                        });
        QObject::connect(&*monitor, &ShelfSystemMonitor::eventReported,
                         [this](const ShelfSystemEvent& event) { events.push_back(event); });
        QObject::connect(&*monitor, &ShelfSystemMonitor::snapshotReported,
                         [this](const ShelfSystemSnapshot& snapshot) { snapshots.push_back(snapshot); });
    }

    // Lays out the files of a backlight device as the kernel does; a level of 40 against the
    // maximum of 100 reads as 0.4.
    void writeBrightness(int level)
    {
        QDir(backlight.path()).mkpath(u"panel"_s);
        for (const auto& [name, value] : {std::pair{"type", QByteArray("raw")}, std::pair{"max_brightness", "100"_ba},
                                          std::pair{"actual_brightness", QByteArray::number(level)}}) {
            QFile file(backlight.filePath(u"panel/"_s + QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(value);
        }
    }

    /// Waits until the audio worker has answered everything asked of it.
    void settleAudio(int reads)
    {
        ASSERT_TRUE(eventually([&] { return audio->reads() >= reads; }));
        // Waits for the exact count as well: a read too many fails here. The count runs on from
        // make(), so a second call passes 2 and not 1.
        ASSERT_TRUE(eventually([&] {
            settle();
            return audio->reads() == reads;
        }));
        // A finished read still has to be delivered to the monitor through the event loop, which
        // these turns allow for.
        for (int turn = 0; turn < 20; ++turn)
            settle();
    }

    template <typename Event>
    [[nodiscard]] std::vector<Event> eventsOf() const
    {
        std::vector<Event> found;
        for (const ShelfSystemEvent& event : events) {
            if (const auto* one = std::get_if<Event>(&event))
                found.push_back(*one);
        }
        return found;
    }

    ManualClock clock;
    SwitchablePermissions permissions;
    QTemporaryDir backlight;
    FakeAudio* audio = nullptr;
    FakeObserver* observer = nullptr;
    FakeKeys* keys = nullptr;
    std::vector<ShelfSystemEvent> events;
    std::vector<ShelfSystemSnapshot> snapshots;
    // Last, so that it is destroyed before the clock and permissions it was given and before the
    // lists its signals fill.
    std::optional<HardwareShelfSystemMonitor> monitor;
};

TEST_F(Monitor, SendsEachChangeBeforeTheSnapshotThatHoldsIt)
{
    make();
    monitor->start();
    EXPECT_TRUE(observer->running);
    EXPECT_TRUE(eventually([&] { return monitor->snapshot().volume == 0.4; }));
    const std::vector<ShelfSystemEvent> expected{BrightnessChanged{0.4}, VolumeChanged{0.4}, MuteChanged{false}};
    EXPECT_EQ(events, expected);
    ASSERT_EQ(snapshots.size(), 2U);
    EXPECT_EQ(snapshots.back().brightness, 0.4);

    // The same reading again changes nothing.
    Q_EMIT observer->changed();
    settleAudio(2);
    EXPECT_EQ(events.size(), expected.size());
    EXPECT_EQ(snapshots.size(), 2U);
}

TEST_F(Monitor, ShowsTheLatestReadingWhenAnEarlierOneIsSlow)
{
    make();
    // The first read is held back until release(), with a second one asked for meanwhile. Both are
    // then reported in the order asked, 0.2 and 0.7, so the newer one has the last word.
    audio->script({.volume = 0.2, .canSetVolume = true}, true);
    audio->script({.volume = 0.7, .canSetVolume = true});
    monitor->start();
    Q_EMIT observer->changed();
    ASSERT_TRUE(eventually([&] { return audio->reads() >= 1; }));
    for (int turn = 0; turn < 20; ++turn)
        settle();
    audio->release();
    settleAudio(2);
    EXPECT_EQ(eventsOf<VolumeChanged>(), (std::vector{VolumeChanged{0.2}, VolumeChanged{0.7}}));
    EXPECT_EQ(monitor->snapshot().volume, 0.7);
}

TEST_F(Monitor, DropsAReadingAskedForBeforeAStop)
{
    make();
    audio->script({.volume = 0.2, .canSetVolume = true}, true);
    monitor->start();
    // The held read has to belong to the first start, so the restart waits until it has begun.
    ASSERT_TRUE(eventually([&] { return audio->reads() == 1; }));
    monitor->stop();
    monitor->start();
    audio->release();
    settleAudio(2);
    // The second start asks afresh and gets the unscripted 0.4; the 0.2 that came in late appears
    // nowhere.
    EXPECT_EQ(eventsOf<VolumeChanged>(), std::vector{VolumeChanged{0.4}});
}

TEST_F(Monitor, SwallowsAVolumeKeyOnlyWhenTheDeviceConfirmsIt)
{
    struct Case {
        const char* name;
        ShelfAudioReading device;
        MediaKeys::VolumeKey key;
        bool fine;
        std::optional<double> readBackOff;
        bool handled;
        std::optional<double> volume;
    };
    using enum MediaKeys::VolumeKey;
    // The fine step is 1/64: 0.4 + 0.015625 = 0.415625. Up from 0.95 stops at 1.0, and at the top
    // the key still counts as handled. With a read-back off by 0.1 the key isn't handled and the
    // snapshot stays at 0.4.
    const std::vector<Case> cases{
        {"up near the top",
         {.volume = 0.95, .muted = false, .canSetVolume = true, .canSetMute = true},
         up,
         false,
         {},
         true,
         1.0},
        {"up at the top",
         {.volume = 1.0, .muted = false, .canSetVolume = true, .canSetMute = true},
         up,
         false,
         {},
         true,
         1.0},
        {"fine step", settable, up, true, {}, true, 0.415625},
        {"a level read back wrong", settable, down, false, 0.1, false, 0.4},
        {"mute without a settable mute",
         {.volume = 0.4, .muted = false, .canSetVolume = true},
         mute,
         false,
         {},
         false,
         0.4},
        {"mute", settable, mute, false, {}, true, 0.4},
    };
    for (const Case& c : cases) {
        // make() leaves the collected events alone, so those of the previous case are cleared
        // here.
        events.clear();
        make(c.device);
        if (c.readBackOff)
            audio->readBackOff(*c.readBackOff);
        monitor->setVolumeKeyInterceptionEnabled(true);
        monitor->start();
        settleAudio(1);
        ASSERT_TRUE(keys->volumeGrabbed) << c.name;
        // The first reading has reported a volume change already, so the key is judged by what is
        // added to this number.
        const auto before = eventsOf<VolumeChanged>().size();
        Q_EMIT keys->volumeKeyPressed(c.key, c.fine);
        settleAudio(2);
        EXPECT_EQ(keys->answers, std::vector{c.handled}) << c.name;
        EXPECT_EQ(eventsOf<VolumeKeyHandled>().size(), c.handled ? 1U : 0U) << c.name;
        EXPECT_EQ(monitor->snapshot().volume, c.volume) << c.name;
        if (c.device.volume == c.volume)
            EXPECT_EQ(eventsOf<VolumeChanged>().size(), before) << c.name;
    }
}

TEST_F(Monitor, SaysWhyTheKeysAreNotTaken)
{
    using Volume = ShelfVolumeInterceptionStatus;
    using Brightness = ShelfBrightnessMonitoringStatus;
    make();
    monitor->setVolumeKeyInterceptionEnabled(true);
    monitor->setBrightnessKeyMonitoringEnabled(true);
    // Being enabled isn't enough; the keys are taken once the monitor runs.
    EXPECT_EQ(monitor->volumeInterceptionStatus(), Volume::disabled);
    monitor->start();
    EXPECT_EQ(monitor->volumeInterceptionStatus(), Volume::active);
    EXPECT_EQ(monitor->brightnessMonitoringStatus(), Brightness::active);
    monitor->stop();
    EXPECT_FALSE(keys->volumeGrabbed || keys->brightnessHeard);
    EXPECT_EQ(eventsOf<VolumeInterceptionChanged>(),
              (std::vector{VolumeInterceptionChanged{Volume::active}, VolumeInterceptionChanged{Volume::disabled}}));
    EXPECT_EQ(eventsOf<BrightnessMonitoringChanged>().size(), 2U);

    keys->grants = false;
    monitor->start();
    EXPECT_EQ(monitor->volumeInterceptionStatus(), Volume::tapUnavailable);
    EXPECT_EQ(monitor->brightnessMonitoringStatus(), Brightness::tapUnavailable);
    monitor->stop();

    // The grab would still be refused as well, but the missing permission is the reason given.
    permissions.granted = false;
    monitor->start();
    EXPECT_EQ(monitor->volumeInterceptionStatus(), Volume::inputMonitoringPermissionRequired);
    EXPECT_EQ(monitor->brightnessMonitoringStatus(), Brightness::inputMonitoringPermissionRequired);
    monitor->stop();

    // An output that can set neither its volume nor its mute keeps the keys with the desktop.
    permissions.granted = true;
    keys->grants = true;
    events.clear();
    make({.volume = 0.4, .muted = false});
    monitor->setVolumeKeyInterceptionEnabled(true);
    monitor->start();
    // What the output can set is known once it has been read, so the status is checked after that.
    settleAudio(1);
    EXPECT_EQ(monitor->volumeInterceptionStatus(), Volume::unsupportedOutputDevice);
    EXPECT_FALSE(keys->volumeGrabbed);
}

TEST_F(Monitor, ReadsTheBrightnessOnceAfterABurstOfKeys)
{
    make();
    monitor->setBrightnessKeyMonitoringEnabled(true);
    monitor->start();
    writeBrightness(70);
    // The presses come at 0, 20, 40, 60 and 80 ms. The brightness is read 180 ms after the last,
    // at 260 ms; counted from the first press it would have been read at 180 ms, and the check at
    // 250 ms would see 0.7.
    for (int press = 0; press < 5; ++press) {
        if (press > 0)
            clock.advance(20ms);
        Q_EMIT keys->brightnessKeyPressed();
    }
    clock.advance(170ms);
    EXPECT_EQ(monitor->snapshot().brightness, 0.4);
    clock.advance(10ms);
    EXPECT_EQ(monitor->snapshot().brightness, 0.7);
    EXPECT_EQ(eventsOf<BrightnessChanged>(), (std::vector{BrightnessChanged{0.4}, BrightnessChanged{0.7}}));
}

TEST_F(Monitor, UnmutesBeforeTurningUpByAGesture)
{
    make({.volume = 0.5, .muted = true, .canSetVolume = true, .canSetMute = true});
    EXPECT_EQ(monitor->applyVolumeGesture(0.1, std::nullopt), std::nullopt); // Nothing read yet.
    monitor->start();
    settleAudio(1);
    // The second argument is the level the gesture starts from: 0.2 - 0.6 is held at 0, and 0.9 +
    // 0.3 at 1.
    EXPECT_EQ(monitor->applyVolumeGesture(-0.6, 0.2), 0.0);
    EXPECT_EQ(monitor->applyVolumeGesture(0.3, 0.9), 1.0);
    ASSERT_TRUE(eventually([&] { return audio->writes().size() == 3; }));
    // Turning down leaves the mute alone; the unmute comes right before the level that turns it
    // up.
    EXPECT_EQ(audio->writes(), (QStringList{u"volume 0"_s, u"unmute"_s, u"volume 1"_s}));
}

} // namespace
} // namespace Pellmora
