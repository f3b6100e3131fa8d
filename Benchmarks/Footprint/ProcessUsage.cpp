/*
 * Reads what a process holds and uses, from its files under /proc and from its processor clock. A
 * settled reading first polls that clock until a second passes with little work, and then takes
 * the same snapshot. A process that has ended fails at the clock with an Error, while a file that
 * cannot be read counts as 0.
 */
#include <PellmoraFoundation/Error.h>

#include <QDir>

#include <ctime>

#include "ProcessUsage.h"
#include "Stopwatch.h"

namespace Pellmora::Footprint {
namespace {

/// The number on a line such as "Anonymous:   1234 kB". A thread that has just ended gives 0.
double field(const QString& path, const QByteArray& name)
{
    QFile file(path);
    const QByteArray text = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    // The line break before the name keeps "voluntary_ctxt_switches" from matching inside
    // "nonvoluntary_ctxt_switches".
    const qsizetype start = text.indexOf('\n' + name + ':');
    // The 2 skips the line break and the colon. The conversion then passes over blanks and stops
    // at the unit.
    return start < 0 ? 0 : std::strtod(text.constData() + start + name.size() + 2, nullptr);
}

QStringList entriesOf(const QString& folder)
{
    // Without the System flag, links to sockets and pipes would be left out of the descriptors.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

Duration processorTimeOf(std::int32_t processID)
{
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(processID, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw Error(u"The measured program has ended."_s);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

ProcessUsage ProcessUsage::of(std::int32_t processID)
{
    const QString folder = u"/proc/%1/"_s.arg(processID);
    ProcessUsage usage{.anonymousKiB = field(folder + u"smaps_rollup"_s, "Anonymous"),
                       .descriptors = double(entriesOf(folder + u"fd"_s).size()),
                       .processorTime = processorTimeOf(processID)};
    for (const QString& thread : entriesOf(folder + u"task"_s))
        usage.wakeUps += field(folder + u"task/%1/status"_s.arg(thread), "voluntary_ctxt_switches");
    return usage;
}

ProcessUsage ProcessUsage::onceSettled(std::int32_t processID)
{
    // Over one second, this is less than 0.3 percent of a core.
    constexpr auto negligibleWork = 3ms;
    waitUntil(u"the program to settle"_s, [&] {
        const Duration before = processorTimeOf(processID);
        pause(1s);
        return processorTimeOf(processID) - before < negligibleWork;
    });
    return of(processID);
}

} // namespace Pellmora::Footprint
