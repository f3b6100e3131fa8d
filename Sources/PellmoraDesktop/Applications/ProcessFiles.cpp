/*
 * Reads files under /proc and takes a process's state, processor time and start from its "stat"
 * line.
 */
#include <PellmoraDesktop/Applications/ProcessFiles.h>

#include <PellmoraFoundation/Literals.h>

#include <QFile>

#include <unistd.h>

namespace Pellmora::ProcessFiles {

QString path(std::int32_t processID, const QString& name)
{
    return u"/proc/%1/%2"_s.arg(processID).arg(name);
}

QString contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::optional<Statistics> statistics(std::int32_t processID)
{
    // Counted from the end of the command name, which may hold spaces and brackets of its own.
    enum Field { state = 0, userTime = 11, systemTime = 12, startTime = 19 };

    // In "812 (my (app)) S 1 ...", only what follows the last bracket is split, so index 0 is "S".
    // An unreadable file gives an empty text and thus no fields.
    const auto fields = contents(path(processID, u"stat"_s)).section(u')', -1).split(u' ', Qt::SkipEmptyParts);
    // `startTime` is the highest index used, so this test covers the others too.
    if (fields.size() <= startTime)
        return std::nullopt;
    return Statistics{
        .hasEnded = fields[state] == u'Z',
        .processorTicks = fields[userTime].toULongLong() + fields[systemTime].toULongLong(),
        .startTicks = fields[startTime].toULongLong(),
    };
}

std::uint64_t ticksPerSecond()
{
    return static_cast<std::uint64_t>(sysconf(_SC_CLK_TCK));
}

} // namespace Pellmora::ProcessFiles
