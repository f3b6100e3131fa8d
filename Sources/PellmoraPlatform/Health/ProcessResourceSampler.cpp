#include <PellmoraPlatform/Health/ProcessResourceSampler.h>

#include <PellmoraFoundation/Literals.h>

#include <QFile>

#include <unistd.h>

namespace Pellmora::ProcessResourceSampler {

namespace {

// Fields of "stat", counted from the one after the command name.
constexpr qsizetype stateField = 0;
constexpr qsizetype userTimeField = 11;
constexpr qsizetype systemTimeField = 12;
constexpr qsizetype startTimeField = 19;

QByteArray procFile(std::int32_t processID, QStringView name)
{
    QFile file(u"/proc/%1/%2"_s.arg(processID).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Reads a line such as "RssAnon:   1234 kB".
std::uint64_t bytesOf(const QByteArray& status, const QByteArray& key)
{
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(key))
            return line.simplified().split(' ').value(1).toULongLong() * 1024;
    }
    return 0;
}

} // namespace

std::optional<ProcessResourceSample> sample(std::int32_t processID)
{
    // The command name may hold spaces and brackets of its own.
    const QByteArray stat = procFile(processID, u"stat");
    const auto fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (fields.size() <= startTimeField || fields[stateField] == "Z" || ticksPerSecond <= 0)
        return std::nullopt;

    const std::uint64_t ticks = fields[userTimeField].toULongLong() + fields[systemTimeField].toULongLong();
    const QByteArray status = procFile(processID, u"status");
    return ProcessResourceSample{
        .cpuNanoseconds = ticks * (std::nano::den / ticksPerSecond),
        .memoryBytes = bytesOf(status, "RssAnon:") + bytesOf(status, "VmSwap:"),
        .startedAt = fields[startTimeField].toULongLong(),
    };
}

} // namespace Pellmora::ProcessResourceSampler
