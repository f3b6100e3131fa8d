// Pellmora beside the plain panel, and beside itself with more items.

#include "Measurements.h"
#include "ProcessUsage.h"
#include "Report.h"
#include "Scene.h"
#include "Stopwatch.h"

namespace Pellmora::Footprint {
namespace {

using Testing::ChildProcess;
using Starter = std::function<std::unique_ptr<ChildProcess>()>;

/// One of the two programs that are compared, and what it has shown in each round.
struct Contender {
    // A factory and not a process, since each round needs a program that starts from nothing.
    Starter start;
    std::vector<double> milliseconds{};
    std::vector<double> processorMilliseconds{};
    std::vector<double> mebibytes{};

    // Each completed round appends one value to each of the three lists, and the caller takes
    // their medians. Waiting, starting, settling and ending must stay in this order, as the next
    // round begins with an empty screen.
    void runOnce(const Scene& scene)
    {
        // Icons that the last host leaves on the screen for a moment would satisfy the condition
        // below at once.
        waitUntil(u"an empty screen"_s, [] { return Scene::shown().empty(); });
        // Declared outside the action, so that the program outlives the timing and can still be
        // read and ended.
        std::unique_ptr<ChildProcess> process;
        milliseconds.push_back(
            timeUntil(u"all icons"_s, [&] { process = start(); }, [&] { return scene.showsAllItems(); }));
        // The processor time counts from the start of the process, so it covers the whole launch.
        // The wait for quiet comes after the clock has stopped and does not lengthen the start.
        const auto usage = ProcessUsage::onceSettled(process->processID());
        processorMilliseconds.push_back(toSeconds(usage.processorTime) * 1000);
        mebibytes.push_back(usage.anonymousKiB / 1024);
        process->terminate();
    }
};

struct Activity {
    double percentOfCore = 0;
    double wakeUpsPerSecond = 0;
};

/// From now on, over three periods of six seconds.
Activity watchActivity(const ChildProcess& process)
{
    constexpr int periods = 3;
    constexpr auto period = 6s;
    std::vector<double> shares;
    std::vector<double> rates;
    // Each reading that ends a period also begins the next one, so the periods join without a gap.
    auto before = ProcessUsage::of(process.processID());
    for (int count = 0; count < periods; ++count) {
        pause(period);
        const auto after = ProcessUsage::of(process.processID());
        // For example, 60 ms of processor time within 6 s give 100 * 0.06 / 6, which is 1 percent
        // of a core.
        shares.push_back(100 * toSeconds(after.processorTime - before.processorTime) / toSeconds(period));
        rates.push_back((after.wakeUps - before.wakeUps) / toSeconds(period));
        before = after;
    }
    // With three periods, one that something else disturbs does not move the result far.
    return {median(shares), median(rates)};
}

Activity watchIdling(const ChildProcess& process)
{
    // The wait is what matters here, as the watch takes its own first reading.
    std::ignore = ProcessUsage::onceSettled(process.processID());
    return watchActivity(process);
}

/// While twelve programs show a new icon ten times a second each. They start after the host, as a host that takes
/// over from another may not follow the items that it finds.
Activity watchBusyIcons(const ChildProcess& host)
{
    constexpr auto iconInterval = 100ms;
    // A list builds its elements in place and does not move them as it grows. The samples live
    // until this function returns, and so through the whole watch.
    std::list<Testing::SampleTray> samples;
    for (int number = 0; number < Scene::usualSamples; ++number)
        samples.emplace_back(number);
    waitUntil(u"all icons"_s, [] { return std::ssize(Scene::shown()) == Scene::usualSamples; });
    std::ignore = ProcessUsage::onceSettled(host.processID());
    for (Testing::SampleTray& sample : samples)
        sample.tell(u"flood %1"_s.arg(iconInterval.count()));
    // Lets the stream of new icons get under way before the first reading.
    pause(1s);
    return watchActivity(host);
}

struct Cost {
    double processorMilliseconds = 0;
    double kibibytes = 0;
};

Cost costOfStartingWith(int samples)
{
    constexpr int rounds = 3;
    // Half of the samples are hidden, so 50 give 25 hidden and 25 visible, and 0 give none of
    // either.
    Scene scene(samples, samples / 2);
    std::vector<double> times;
    std::vector<double> sizes;
    for (int round = 0; round < rounds; ++round) {
        scene.start();
        // The start has already waited for quiet, so a plain reading is enough.
        const auto usage = ProcessUsage::of(scene.process().processID());
        times.push_back(toSeconds(usage.processorTime) * 1000);
        sizes.push_back(usage.anonymousKiB);
    }
    return {median(times), median(sizes)};
}

} // namespace

void measureStart(Report& report)
{
    constexpr int rounds = 7;
    Scene scene;
    // This run and the one on the copy below are the warm-ups. The samples stay for both
    // contenders to host.
    scene.start();
    scene.quit();

    Contender ours{[] { return Testing::startPellmora(); }};
    Contender panel{&Scene::startYardstick};
    // The copy takes the readings of this round with it, so the lists of `panel` still start
    // empty.
    Contender(panel).runOnce(scene); // Both have now run once, and filled the caches that they read.
    for (int round = 0; round < rounds; ++round) {
        ours.runOnce(scene);
        panel.runOnce(scene);
    }

    const double time = median(panel.milliseconds);
    const double size = median(panel.mebibytes);
    // The panel's median is both yardstick and target, so a tie still passes. The processor time
    // below has no target and cannot be missed.
    report.add({u"Start: all twelve icons on screen"_s, u"ms"_s, median(ours.milliseconds), time, time});
    report.add({u"Start: processor time until settled"_s, u"ms"_s, median(ours.processorMilliseconds),
                median(panel.processorMilliseconds)});
    report.add({u"Start: anonymous memory once settled"_s, u"MiB"_s, median(ours.mebibytes), size, size});
}

void measureIdling(Report& report)
{
    Scene scene;
    scene.start();
    const Activity ours = watchIdling(scene.process());
    scene.quit();
    // The temporary pointer lives until the end of the full expression, which keeps the panel
    // running throughout the watch.
    const Activity panel = watchIdling(*Scene::startYardstick());

    report.add({u"Idle: share of one core"_s, u"%"_s, ours.percentOfCore, panel.percentOfCore, 0.1});
    report.add({u"Idle: wake-ups a second"_s, {}, ours.wakeUpsPerSecond, panel.wakeUpsPerSecond, 3});
}

void measureBusyIcons(Report& report)
{
    // If the panel takes 10 percent of a core, 7 percent is the most allowed here.
    constexpr double shareOfPanel = 0.7;
    // No samples of its own, since the watch starts twelve and waits for exactly that many icons.
    Scene scene(0);
    scene.start();
    const Activity ours = watchBusyIcons(scene.process());
    scene.quit();
    const Activity panel = watchBusyIcons(*Scene::startYardstick());

    report.add({u"Busy icons: share of one core"_s, u"%"_s, ours.percentOfCore, panel.percentOfCore,
                shareOfPanel * panel.percentOfCore});
    report.add({u"Busy icons: wake-ups a second"_s,
                {},
                ours.wakeUpsPerSecond,
                panel.wakeUpsPerSecond,
                shareOfPanel * panel.wakeUpsPerSecond});
}

void measureScaling(Report& report)
{
    // Twice the items cost twice as much if the cost is linear, and four times as much if it is quadratic.
    constexpr double mostForTwiceTheItems = 2.5;
    // The cost of the program without items, which is subtracted below so that the ratio compares
    // the items alone.
    const Cost none = costOfStartingWith(0);
    const Cost half = costOfStartingWith(50);
    const Cost full = costOfStartingWith(100);

    // With costs of 100, 150 and 200 for 0, 50 and 100 items, the items cost 50 and 100. That
    // gives 1 for each item and a ratio of 2, which is within the limit.
    const auto add = [&](const QString& name, const QString& unit, double Cost::* cost) {
        const double ofHalf = half.*cost - none.*cost;
        const double ofFull = full.*cost - none.*cost;
        report.add({u"100 items: %1 for each"_s.arg(name), unit, ofFull / 100});
        report.add({u"100 items: %1, against 50 items"_s.arg(name), u"x"_s, ofFull / ofHalf, {}, mostForTwiceTheItems});
    };
    add(u"processor time"_s, u"ms"_s, &Cost::processorMilliseconds);
    add(u"anonymous memory"_s, u"KiB"_s, &Cost::kibibytes);
}

} // namespace Pellmora::Footprint
