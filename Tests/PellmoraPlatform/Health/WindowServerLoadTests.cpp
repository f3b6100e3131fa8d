/*
 * Checks the server's load against scripted CPU times on a manual clock, and the process sampler
 * against this very process.
 */
#include <PellmoraPlatform/Health/ProcessResourceSampler.h>
#include <PellmoraPlatform/Health/WindowServerLoad.h>
#include <Support/Foundation/ManualClock.h>

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

TEST(WindowServerLoad, IsTheShareOfTimeUsedSinceARecentReadingOfTheSameServer)
{
    ManualClock clock;
    std::optional<ProcessResourceSample> server = ProcessResourceSample{};
    WindowServerLoad load(clock, [&] { return server; });
    const auto work = [&](Duration used, Duration within) {
        server->cpuNanoseconds += used.count();
        clock.advance(within);
    };

    // There is no earlier reading, so the sample waits for a second one: 250 ms of work within 1 s
    // gives 25.
    Running first(load.sample());
    work(250ms, 1s);
    EXPECT_EQ(first.result(), 25);

    work(7s, 10s);
    EXPECT_EQ(clock.run(load.sample()), 70);

    // The last reading is now too old to compare with, so a new pair is taken, during which the
    // server is idle.
    work(1h, 1h);
    EXPECT_EQ(clock.run(load.sample()), 0);

    // Another start time means another process, whose CPU time cannot be compared.
    server->startedAt = 99;
    EXPECT_EQ(clock.run(load.sample()), std::nullopt);
    server.reset();
    EXPECT_EQ(clock.run(load.sample()), std::nullopt);
}

TEST(ProcessResourceSampler, SeesAProcessWorkAndGrow)
{
    const auto sampleOurs = [] {
        return ProcessResourceSampler::sample(std::int32_t(QCoreApplication::applicationPid())).value();
    };
    const auto before = sampleOurs();
    // Filling the 32 MiB makes the pages resident; asking for half leaves room for memory freed
    // elsewhere.
    const QByteArray ballast(32 << 20, 'x');

    EXPECT_GE(sampleOurs().memoryBytes, before.memoryBytes + ballast.size() / 2);
    EXPECT_TRUE(eventually([&] { return sampleOurs().cpuNanoseconds > before.cpuNanoseconds; }));
    EXPECT_EQ(sampleOurs().startedAt, before.startedAt);
    // Lies above the highest process ID that Linux hands out.
    EXPECT_FALSE(ProcessResourceSampler::sample(5'000'000));
}

} // namespace
} // namespace Pellmora
