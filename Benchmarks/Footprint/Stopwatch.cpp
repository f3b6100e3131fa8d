/*
 * Rests its waiting on one loop that looks at a condition, pauses for a millisecond and looks
 * again. A wait that must succeed adds a limit of a minute and an exception, and a timing puts a
 * clock around an action and such a wait.
 */
#include <PellmoraFoundation/Error.h>

#include <QCoreApplication>

#include <numeric>
#include <thread>

#include "Stopwatch.h"

namespace Pellmora::Footprint {

using std::chrono::steady_clock;

void pause(Duration duration)
{
    // Sleeping alone would hold up this program's own Qt events.
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(duration);
}

bool holdsWithin(Duration limit, const Condition& condition)
{
    // The condition is tried before the deadline, so even a limit of zero allows one look.
    for (const Instant deadline = steady_clock::now() + limit; !condition(); pause(1ms)) {
        if (steady_clock::now() > deadline)
            return false;
    }
    return true;
}

void waitUntil(const QString& awaited, const Condition& condition)
{
    if (!holdsWithin(60s, condition))
        throw Error(u"Waited in vain for %1."_s.arg(awaited));
}

double timeUntil(const QString& awaited, const std::function<void()>& action, const Condition& condition)
{
    const Instant start = steady_clock::now();
    action();
    waitUntil(awaited, condition);
    return toSeconds(steady_clock::now() - start) * 1000;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    // Four values average indices 1 and 2, while five take index 2 twice. An empty list throws.
    return std::midpoint(values.at((values.size() - 1) / 2), values.at(values.size() / 2));
}

} // namespace Pellmora::Footprint
