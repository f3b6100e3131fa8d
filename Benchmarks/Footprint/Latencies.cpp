// From a click or a key to its result on the screen.

#include "Measurements.h"
#include "Report.h"
#include "Scene.h"
#include "Stopwatch.h"

namespace Pellmora::Footprint {
namespace {

// Leaves six of the twelve usual samples visible, so that counting icons tells the open state from
// the closed one.
constexpr int hiddenSamples = 6;

/// About the least time that a person leaves between two actions.
constexpr auto breath = 300ms;

/// Opens something, closes it again, and gives the milliseconds that the opening took.
using Opening = std::function<double(const Scene&)>;

// The most milliseconds allowed, for the first opening after a start and for those that follow.
struct Targets {
    double first = 0;
    double later = 0;
};

// Five starts with three openings each give five first times and ten later ones. An opening must
// close again what it opened, as the next one finds the same program still running.
void measureOpenings(Report& report, const QString& name, Targets targets, const Opening& opening)
{
    constexpr int starts = 5;
    constexpr int laterOpenings = 2;
    Scene scene(Scene::usualSamples, hiddenSamples);
    std::vector<double> first;
    std::vector<double> later;
    for (int start = 0; start < starts; ++start) {
        // A fresh process for each series, so that its first opening finds nothing built by an
        // earlier one.
        scene.start();
        scene.pointAtIcon();
        for (int count = 0; count <= laterOpenings; ++count) {
            pause(breath);
            (count == 0 ? first : later).push_back(opening(scene));
        }
    }
    report.add({name + u", the first time"_s, u"ms"_s, median(first), {}, targets.first});
    report.add({name + u", later"_s, u"ms"_s, median(later), {}, targets.later});
}

} // namespace

void measureToggle(Report& report)
{
    // The same click opens and closes. The time is taken before the closing, which is awaited so
    // that the next opening starts from six icons.
    measureOpenings(report, u"Click to hidden items"_s, {33, 33}, [](const Scene& scene) {
        const auto click = [&] { scene.click(); };
        const double time = timeUntil(u"the hidden items"_s, click, [&] { return scene.showsAllItems(); });
        pause(breath);
        click();
        waitUntil(u"the items to hide"_s, [&] { return scene.showsOnlyVisibleItems(); });
        return time;
    });
}

void measureSecondaryBar(Report& report)
{
    // The key is a toggle, so a second press closes the bar. Waiting for it to go keeps the next
    // opening from finding the old bar and ending its timing at once.
    measureOpenings(report, u"Key to secondary bar"_s, {150, 50}, [](const Scene& scene) {
        const auto press = [&] { scene.press(Scene::secondaryBarKey); };
        const double time = timeUntil(u"the secondary bar"_s, press, [&] { return scene.showsSecondaryBar(); });
        pause(breath);
        press();
        waitUntil(u"the secondary bar to close"_s, [&] { return !scene.showsSecondaryBar(); });
        return time;
    });
}

void measureSearch(Report& report)
{
    measureOpenings(report, u"Key to search"_s, {150, 50}, [](const Scene& scene) {
        const double time = timeUntil(u"the search"_s, [&] { scene.press(Scene::searchKey); }, &Scene::showsWindow);
        pause(breath);
        // Closing happens after the time is taken, and returns once the window is gone.
        scene.closeWindow(Scene::escapeKey);
        return time;
    });
}

void measureSettings(Report& report)
{
    measureOpenings(report, u"Key to settings"_s, {400, 400}, [](const Scene& scene) {
        // The key acts on the open menu, so the menu comes first and stays out of the measured
        // time.
        scene.openIconMenu();
        pause(breath);
        const double time = timeUntil(u"the settings"_s, [&] { scene.press(Scene::settingsKey); }, &Scene::showsWindow);
        pause(breath);
        scene.closeWindow(Scene::closeKey);
        return time;
    });
}

} // namespace Pellmora::Footprint
