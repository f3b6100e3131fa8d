// What stays behind when one thing is done very often.

#include "Measurements.h"
#include "ProcessUsage.h"
#include "Report.h"
#include "Scene.h"
#include "Stopwatch.h"

namespace Pellmora::Footprint {
namespace {

/// How far two readings of a program that keeps nothing lie apart, since the allocator does not hand back every page.
constexpr double noiseKiB = 256;

struct Repetition {
    QString name;
    /// Rounds before the first reading, which build what is built on first use.
    int warmUps = 0;
    int rounds = 0;
    std::function<void()> round;
    /// Whether as many rounds again must leave nothing at all, since whatever is kept once has been kept by then.
    bool isRepeated = false;
};

void measureGrowth(Report& report, const Scene& scene, const Repetition& repetition)
{
    const auto usageAfter = [&](int rounds) {
        for (int count = 0; count < rounds; ++count)
            repetition.round();
        return ProcessUsage::onceSettled(scene.process().processID());
    };
    const ProcessUsage before = usageAfter(repetition.warmUps);
    const ProcessUsage after = usageAfter(repetition.rounds);
    const QString name = u"Growth over "_s + repetition.name;
    report.add({name + u": memory"_s, u"KiB"_s, after.anonymousKiB - before.anonymousKiB, {}, noiseKiB});
    report.add({name + u": descriptors"_s, {}, after.descriptors - before.descriptors, {}, 0});
    if (repetition.isRepeated) {
        const ProcessUsage again = usageAfter(repetition.rounds);
        report.add({name + u", again: memory"_s, u"KiB"_s, again.anonymousKiB - after.anonymousKiB, {}, 0});
    }
}

} // namespace

void measureGrowthOverToggles(Report& report)
{
    // A toggle is confirmed by reading the bar back, and a click during that time is refused with a note.
    static constexpr auto confirmation = 60ms;
    Scene scene(Scene::usualSamples, Scene::usualSamples / 2);
    scene.start();
    scene.pointAtIcon();
    const auto toggleUntil = [&](bool (Scene::*shows)() const) {
        waitUntil(u"a toggle"_s, [&] {
            pause(confirmation);
            scene.click();
            return holdsWithin(2s, [&] { return std::invoke(shows, scene); });
        });
    };
    const auto showAndHide = [&] {
        toggleUntil(&Scene::showsAllItems);
        toggleUntil(&Scene::showsOnlyVisibleItems);
    };
    measureGrowth(report, scene, {u"1,000 toggles"_s, 20, 500, showAndHide});
}

void measureGrowthOverPrograms(Report& report)
{
    // The colours of the samples repeat after sixteen, and the first twelve are taken.
    constexpr int visitorsAtOnce = 4;
    constexpr int nextWithSameColour = 16;
    // Twenty programs take turns, as a day's programs do. What is kept of a program on its first visit, such as its
    // desktop entry and its item's place, is meant to stay, and must fit in the allowance without a warm-up.
    constexpr int groups = 5;
    Scene scene;
    scene.start();
    int round = 0;
    const auto comeAndGo = [&] {
        const int firstNumber = Scene::usualSamples + (round++ % groups) * nextWithSameColour;
        std::list<Testing::SampleTray> visitors;
        for (int index = 0; index < visitorsAtOnce; ++index)
            visitors.emplace_back(firstNumber + index);
        waitUntil(u"the new icons"_s, [] { return Scene::shown().size() == Scene::usualSamples + visitorsAtOnce; });
        visitors.clear();
        waitUntil(u"the icons to go"_s, [&] { return scene.showsAllItems(); });
    };
    measureGrowth(
        report, scene,
        {.name = u"200 tray programs"_s, .rounds = 200 / visitorsAtOnce, .round = comeAndGo, .isRepeated = true});
}

void measureGrowthOverSettings(Report& report)
{
    Scene scene;
    scene.start();
    scene.pointAtIcon();
    const auto openAndClose = [&] {
        scene.openIconMenu();
        scene.press(Scene::settingsKey);
        waitUntil(u"the settings"_s, &Scene::showsWindow);
        scene.closeWindow(Scene::closeKey);
    };
    measureGrowth(report, scene, {u"50 openings of the settings"_s, 10, 50, openAndClose});
}

} // namespace Pellmora::Footprint
