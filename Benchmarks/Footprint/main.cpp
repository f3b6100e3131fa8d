// Measures the release program from outside, on a private desktop. Arguments name measurements; none means all.

#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/TestEnvironment.h>

#include <QGuiApplication>

#include <cstdio>

#include "Measurements.h"
#include "Report.h"

using namespace Pellmora;
using namespace Pellmora::Footprint;

namespace {

struct Measurement {
    // Made from a literal, so its data ends in a zero and can be printed as a C string.
    QLatin1StringView name;
    void (*run)(Report&);
};

// Measurements run in this order, whatever the order of the arguments.
constexpr auto measurements = std::to_array<Measurement>({
    {"start"_L1, measureStart},
    {"idle"_L1, measureIdling},
    {"busy-icons"_L1, measureBusyIcons},
    {"toggle"_L1, measureToggle},
    {"secondary-bar"_L1, measureSecondaryBar},
    {"search"_L1, measureSearch},
    {"settings"_L1, measureSettings},
    {"scaling"_L1, measureScaling},
    {"growth-toggles"_L1, measureGrowthOverToggles},
    {"growth-programs"_L1, measureGrowthOverPrograms},
    {"growth-settings"_L1, measureGrowthOverSettings},
});

constexpr int usageError = 2;

bool isKnown(const QString& name)
{
    return std::ranges::find(measurements, name, &Measurement::name) != measurements.end();
}

/// One measurement that fails does not keep the others from running.
bool succeeds(const Measurement& measurement, Report& report)
{
    // Rows that were added before an exception stay in the report.
    try {
        measurement.run(report);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", measurement.name.data(), error.what());
        return false;
    }
}

} // namespace

// Checks all names before measuring, so that a misspelt one costs no time. A wrong name exits with
// 2, and a failed measurement or a missed target with EXIT_FAILURE.
int main(int argc, char** argv)
{
    const QStringList wanted(argv + 1, argv + argc);
    // This also holds for an empty list, so a call without arguments goes on to run everything.
    if (!std::ranges::all_of(wanted, isKnown)) {
        std::fputs("The measurements are:\n", stderr);
        for (const Measurement& measurement : measurements)
            std::fprintf(stderr, "  %s\n", measurement.name.data());
        return usageError;
    }

    // Must come before the application object, which connects to a display when it is built.
    Testing::moveToPrivateDesktop(argv);
    const QGuiApplication application(argc, argv);
    Report report;
    bool isComplete = true;
    for (const Measurement& measurement : measurements) {
        // The call stands left of the `&&`, so it still runs after an earlier failure.
        if (wanted.isEmpty() || wanted.contains(measurement.name))
            isComplete = succeeds(measurement, report) && isComplete;
    }
    return isComplete && report.meetsTargets() ? EXIT_SUCCESS : EXIT_FAILURE;
}
