/*
 * Checks when ShelfDeviceUseWatch asks for a reading of camera and microphone use, and which
 * readings it keeps. Each call of evaluate stands for a clock tick and may start one reading,
 * which runs on a worker and comes back later; tests wait for isReading to turn false before they
 * look at use. The Devices struct is shared between test and worker, and can hold a reader back so
 * that its answer arrives after the state has changed.
 */
#include <PellmoraShelf/Model/ShelfDeviceUseWatch.h>
#include <Support/Foundation/Await.h>

#include <gtest/gtest.h>

#include <mutex>
#include <semaphore>

namespace Pellmora {
namespace {

using namespace Testing;

/// The devices as a worker reads them. A held reader doesn't come back until it is let go.
struct Devices {
    std::mutex mutex;
    ShelfDeviceUse use;
    int reads = 0;
    bool held = false;
    std::counting_semaphore<> release{0};

    ShelfDeviceUse read()
    {
        // The flag is copied under the lock but the wait happens outside it, since a reader that
        // slept with the mutex held would block readCount and every other reader.
        bool wait = false;
        {
            const std::scoped_lock lock(mutex);
            ++reads;
            wait = held;
        }
        if (wait)
            release.acquire();
        // The use is taken after the wait, so a held reader returns what the devices show when it
        // is let go, not when it was asked.
        const std::scoped_lock lock(mutex);
        return use;
    }
    int readCount()
    {
        const std::scoped_lock lock(mutex);
        return reads;
    }
};

class DeviceUse : public testing::Test {
protected:
    /// One tick of the clock, and the reading it asks for, if any, back.
    void tick()
    {
        watch.evaluate();
        ASSERT_TRUE(eventually([this] { return !watch.isReading(); }));
        settle();
    }

    // The read callback keeps its own shared pointer, so a reader still on the worker has valid
    // devices even if the fixture is gone.
    const std::shared_ptr<Devices> devices = std::make_shared<Devices>();
    bool running = true;
    bool enabled = true;
    bool available = true;
    int reselections = 0;
    int presentationChanges = 0;
    ShelfDeviceUseWatch watch{{.isRunning = [this] { return running; },
                               .indicatorEnabled = [this] { return enabled; },
                               .presentationAvailable = [this] { return available; },
                               .read = [devices = devices] { return devices->read(); },
                               .reselect = [this] { ++reselections; },
                               .presentationChanged = [this] { ++presentationChanges; }}};
};

TEST_F(DeviceUse, ReadsOnTheFirstTickAndEveryThirdAfterAndTellsOnlyOfAChange)
{
    devices->use.camera = true;
    for (int tickCount = 0; tickCount < 7; ++tickCount)
        tick();
    // Seven ticks read on the first, fourth and seventh. All three find the camera on, so only the
    // first counts as a change.
    EXPECT_EQ(devices->readCount(), 3);
    EXPECT_EQ(watch.use(), (ShelfDeviceUse{.camera = true}));
    EXPECT_EQ(reselections, 1);
    EXPECT_EQ(presentationChanges, 1);
}

TEST_F(DeviceUse, KeepsTheLastReadingAndItsPhaseWhileTheShelfCantBeSeen)
{
    devices->use.microphone = true;
    tick();
    available = false;
    devices->use.microphone = false;
    for (int tickCount = 0; tickCount < 5; ++tickCount)
        tick();
    EXPECT_EQ(devices->readCount(), 1);
    EXPECT_TRUE(watch.use().microphone);

    available = true;
    // The hidden ticks weren't counted: these two are the second and third since the reading, and
    // the next one is due.
    tick();
    tick();
    EXPECT_EQ(devices->readCount(), 1);
    tick();
    EXPECT_EQ(devices->readCount(), 2);
    EXPECT_FALSE(watch.use().any());
}

TEST_F(DeviceUse, DropsAReadingThatComesBackAfterTheIndicatorWentOff)
{
    devices->use.camera = true;
    tick();
    ASSERT_TRUE(watch.use().camera);

    devices->held = true;
    // The first tick has read already, so the third of these calls is the fourth tick and starts
    // the held reading.
    for (int tickCount = 0; tickCount < 3; ++tickCount)
        watch.evaluate();
    ASSERT_TRUE(watch.isReading());
    // One reading at a time, however long it takes.
    for (int tickCount = 0; tickCount < 3; ++tickCount)
        watch.evaluate();
    enabled = false;
    watch.evaluate();
    EXPECT_FALSE(watch.use().any());
    // Gives the late answer something new to show, so that keeping it by mistake would be seen.
    devices->use.microphone = true;
    devices->release.release();
    ASSERT_TRUE(eventually([this] { return !watch.isReading(); }));
    settle();
    EXPECT_FALSE(watch.use().any());
    EXPECT_EQ(devices->readCount(), 2);
}

TEST_F(DeviceUse, ForgetsAReadingAskedForBeforeTheShelfStopped)
{
    devices->held = true;
    devices->use.camera = true;
    watch.evaluate();
    ASSERT_TRUE(watch.isReading());
    watch.reset();
    EXPECT_FALSE(watch.isReading());

    // Running again at once, the reading of the last run is stale though the shelf runs with the indicator on.
    devices->release.release();
    EXPECT_TRUE(eventually([this] { return devices->readCount() == 1; }));
    settle();
    EXPECT_FALSE(watch.use().any());
    devices->held = false;
    // One tick is enough, because reset also starts the count anew and the next tick reads at
    // once.
    tick();
    EXPECT_TRUE(watch.use().camera);
}

} // namespace
} // namespace Pellmora
