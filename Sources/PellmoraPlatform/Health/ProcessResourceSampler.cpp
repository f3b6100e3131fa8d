#include <PellmoraPlatform/Health/ProcessResourceSampler.h>

#include <PellmoraDesktop/Applications/ProcessFiles.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora::ProcessResourceSampler {

namespace {

/// Reads a line such as "RssAnon:   1234 kB".
std::uint64_t bytesOf(const QString& status, const QString& key)
{
    return status.section(u'\n' + key + u':', 1).section(u"kB"_s, 0, 0).toULongLong() * 1024;
}

} // namespace

std::optional<ProcessResourceSample> sample(std::int32_t processID)
{
    const auto statistics = ProcessFiles::statistics(processID);
    if (!statistics || statistics->hasEnded)
        return std::nullopt;

    const QString status = ProcessFiles::contents(ProcessFiles::path(processID, u"status"_s));
    return ProcessResourceSample{
        .cpuNanoseconds = statistics->processorTicks * (std::nano::den / ProcessFiles::ticksPerSecond()),
        .memoryBytes = bytesOf(status, u"RssAnon"_s) + bytesOf(status, u"VmSwap"_s),
        .startedAt = statistics->startTicks,
    };
}

} // namespace Pellmora::ProcessResourceSampler
