#include <PellmoraPlatform/Widgets/SystemUsage.h>

#include <PellmoraDesktop/Applications/ProcessFiles.h>

#include <QFileInfo>

namespace Pellmora {
namespace {

/// A counter that was reset has not advanced.
double advance(quint64 previous, quint64 current)
{
    return current > previous ? static_cast<double>(current - previous) : 0;
}

QList<quint64> numbers(const QString& text)
{
    QList<quint64> values;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        values << word.toULongLong();
    return values;
}

/// The numbers of the line that begins with the label.
QList<quint64> row(const QStringList& lines, QStringView label)
{
    const auto line = std::ranges::find_if(lines, [&](const QString& line) { return line.startsWith(label); });
    return line == lines.end() ? QList<quint64>() : numbers(line->mid(label.size()));
}

} // namespace

SystemUsage::SystemUsage(const Clock& clock, QString root)
    : m_clock(clock)
    , m_root(std::move(root))
{
}

std::optional<double> SystemUsage::cpuPercent()
{
    const std::optional<CPUTicks> ticks = readTicks();
    if (!ticks)
        return std::nullopt;

    const double busy = advance(m_lastTicks.busy, ticks->busy);
    if (const double total = busy + advance(m_lastTicks.idle, ticks->idle); total > 0) {
        m_lastTicks = *ticks;
        m_lastCPUPercent = 100 * busy / total;
    }
    return m_lastCPUPercent;
}

std::optional<double> SystemUsage::memoryPercent()
{
    const QStringList memory = lines(u"/proc/meminfo"_s);
    const quint64 total = row(memory, u"MemTotal:").value(0);
    const QList<quint64> available = row(memory, u"MemAvailable:");
    if (total == 0 || available.isEmpty())
        return std::nullopt;
    return 100 * advance(available.front(), total) / static_cast<double>(total);
}

std::optional<SystemUsage::NetworkRates> SystemUsage::networkRates()
{
    const std::optional<NetworkSample> current = readNetworkCounters();
    m_networkReadFailed = !current;
    if (!current)
        return std::nullopt;
    const std::optional<NetworkSample> previous = std::exchange(m_lastNetwork, current);
    return previous ? std::optional(networkRates(*previous, *current)) : std::nullopt;
}

SystemUsage::NetworkRates SystemUsage::networkRates(const NetworkSample& previous, const NetworkSample& current)
{
    constexpr double bytesPerMegabit = 125'000;
    const double seconds = toSeconds(current.taken - previous.taken);
    if (seconds <= 0)
        return {};

    NetworkRates rates;
    for (const auto [name, counters] : current.interfaces.asKeyValueRange()) {
        const NetworkCounters before = previous.interfaces.value(name, counters);
        rates.download += advance(before.received, counters.received) / bytesPerMegabit / seconds;
        rates.upload += advance(before.sent, counters.sent) / bytesPerMegabit / seconds;
    }
    return rates;
}

std::optional<SystemUsage::CPUTicks> SystemUsage::readTicks() const
{
    enum Column { user, nice, system, idle, ioWait, interrupts, softInterrupts };
    const QList<quint64> ticks = row(lines(u"/proc/stat"_s), u"cpu ");
    if (ticks.size() <= softInterrupts)
        return std::nullopt;
    return CPUTicks{.busy = ticks[user] + ticks[nice] + ticks[system] + ticks[interrupts] + ticks[softInterrupts],
                    .idle = ticks[idle] + ticks[ioWait]};
}

std::optional<SystemUsage::NetworkSample> SystemUsage::readNetworkCounters() const
{
    enum Column { receivedBytes = 0, sentBytes = 8 };
    const QStringList table = lines(u"/proc/net/dev"_s);
    if (table.isEmpty())
        return std::nullopt;

    NetworkSample sample{.taken = m_clock.now()};
    for (const QString& line : table) {
        const QString name = line.section(u':', 0, 0).trimmed();
        const QList<quint64> counts = numbers(line.section(u':', 1));
        if (counts.size() > sentBytes && isPhysicalInterface(name))
            sample.interfaces.insert(name, {counts[receivedBytes], counts[sentBytes]});
    }
    return sample;
}

/// Bridges and tunnels have no device, and their traffic is counted already where it leaves the machine.
bool SystemUsage::isPhysicalInterface(const QString& name) const
{
    return QFileInfo::exists(m_root + "/sys/class/net/"_L1 + name + "/device"_L1);
}

QStringList SystemUsage::lines(const QString& path) const
{
    return ProcessFiles::contents(m_root + path).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace Pellmora
