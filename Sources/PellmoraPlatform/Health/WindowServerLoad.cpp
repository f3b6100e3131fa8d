#include <PellmoraPlatform/Health/WindowServerLoad.h>

#include <PellmoraDesktop/X11/X11Server.h>
#include <PellmoraPlatform/Health/ProcessResourceSampler.h>

namespace Pellmora {

WindowServerLoad::WindowServerLoad(Clock& clock, Reader reader)
    : m_clock(clock)
    , m_reader(std::move(reader))
{
}

Task<std::optional<double>> WindowServerLoad::sample()
{
    const bool hasRecentReading = m_previous && m_clock.now() - m_previous->time <= longestSpan;
    const auto before = hasRecentReading ? m_previous : read();
    if (!before)
        co_return std::nullopt;
    if (const Instant earliest = before->time + shortestSpan; m_clock.now() < earliest)
        co_await m_clock.sleepUntil(earliest);

    const auto after = m_previous = read();
    if (!after || after->usage.startedAt != before->usage.startedAt
        || after->usage.cpuNanoseconds < before->usage.cpuNanoseconds)
        co_return std::nullopt;

    const Duration used(after->usage.cpuNanoseconds - before->usage.cpuNanoseconds);
    co_return 100 * toSeconds(used) / toSeconds(after->time - before->time);
}

std::optional<ProcessResourceSample> WindowServerLoad::readServer()
{
    return X11Server::processID().and_then(ProcessResourceSampler::sample);
}

std::optional<WindowServerLoad::Reading> WindowServerLoad::read() const
{
    return m_reader().transform([this](const ProcessResourceSample& usage) { return Reading{usage, m_clock.now()}; });
}

} // namespace Pellmora
