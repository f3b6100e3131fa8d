/*
 * Samples the applications behind the mirrored menu bar items while the list is watched, and
 * describes the results as rows of text. Without a memory figure the process counts as unreadable.
 */
#include <PellmoraApp/Health/LayoutHealthPresenter.h>

#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Literals.h>

#include <QLocale>

namespace Pellmora {

namespace {

QString figures(const MenuBarHealthRow& row)
{
    if (!row.memoryBytes)
        return L10n::translate(u"读不到"_s);
    // The traditional format divides by 1024, so 157286400 bytes become "150.0 MB".
    const QString memory =
        QLocale::c().formattedDataSize(static_cast<qint64>(*row.memoryBytes), 1, QLocale::DataSizeTraditionalFormat);
    if (!row.cpuPercent)
        return L10n::format(u"CPU 计算中 · %@"_s, memory);
    return L10n::format(u"CPU %@ · %@"_s, QString(QString::number(*row.cpuPercent, 'f', 1) + u'%'), memory);
}

ViewRecord describeRow(const MenuBarHealthRow& row)
{
    return {{"id", QString::number(row.processID)},
            {"application", L10n::itemName(row.application)},
            {"isSystem", row.isSystem},
            {"figures", figures(row)}};
}

} // namespace

LayoutHealthPresenter::LayoutHealthPresenter(Clock& clock, const LayoutMirror& mirror)
    : m_clock(clock)
    , m_mirror(mirror)
    , m_health(clock)
{
    follow(m_health);
}

ViewRecord LayoutHealthPresenter::describe() const
{
    return {{"rows", viewRecords(m_health.rows(), describeRow)}};
}

void LayoutHealthPresenter::setWatched(bool isWatched)
{
    // The loop has no exit of its own, so the task is ended through its handle.
    m_sampling = isWatched ? m_tasks.start(keepSampling()) : TaskHandle();
}

Task<> LayoutHealthPresenter::keepSampling()
{
    // Averages start when the list comes into view, not at some earlier viewing.
    m_health.reset();
    for (;;) {
        // The targets are collected anew in each round, because the mirror's items may have
        // changed during the sleep.
        QList<MenuBarHealthModel::Target> targets;
        for (const DiscoveredItem& item : m_mirror.mirrorItems())
            targets.append({item.processID, item.application, item.bundleIdentifier});
        m_health.refresh(targets);
        co_await m_clock.sleep(samplingInterval);
    }
}

} // namespace Pellmora

#include "moc_LayoutHealthPresenter.cpp"
