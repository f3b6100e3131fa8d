/*
 * Samples each process once per refresh, turns the readings into sorted rows and signals when the
 * rows differ from the last ones.
 */
#include <PellmoraApp/Health/MenuBarHealthModel.h>

#include <QSet>

namespace Pellmora {

MenuBarHealthModel::MenuBarHealthModel(const Clock& clock, Sampler sample)
    : m_clock(clock)
    , m_sample(std::move(sample))
{
}

void MenuBarHealthModel::refresh(const QList<Target>& targets)
{
    const Instant now = m_clock.now();
    QSet<std::int32_t> measured;
    QList<MenuBarHealthRow> rows;
    for (const Target& target : targets) {
        // An application with several items appears several times among the targets, and the first
        // one stands for it.
        if (measured.contains(target.processID))
            continue;
        measured.insert(target.processID);
        rows.append(measure(target, now));
    }
    publish(MenuBarHealthRules::sorted(std::move(rows)));
}

void MenuBarHealthModel::reset()
{
    m_baselines.clear();
    publish({});
}

MenuBarHealthRow MenuBarHealthModel::measure(const Target& target, Instant now)
{
    MenuBarHealthRow row;
    row.processID = target.processID;
    row.application = target.application;
    row.isSystem = MenuBarHealthRules::isSystem(target.bundleIdentifier);

    const std::optional<ProcessResourceSample> used = m_sample(target.processID);
    if (!used)
        return row;
    row.memoryBytes = used->memoryBytes;

    const auto baseline = m_baselines.constFind(target.processID);
    // A different start time means that the process ID was reused, so a new baseline replaces the
    // old and this row has no processor figure. A matching baseline isn't moved on: readings 3 and
    // 6 seconds after it are averaged over 3 and 6 seconds.
    if (baseline != m_baselines.cend() && baseline->sample.startedAt == used->startedAt)
        row.cpuPercent = MenuBarHealthRules::cpuPercent(baseline->sample, *used, now - baseline->at);
    else
        m_baselines.insert(target.processID, {*used, now});
    return row;
}

void MenuBarHealthModel::publish(QList<MenuBarHealthRow> rows)
{
    if (rows == m_rows)
        return;
    m_rows = std::move(rows);
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_MenuBarHealthModel.cpp"
