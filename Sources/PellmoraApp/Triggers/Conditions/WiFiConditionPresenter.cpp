/*
 * Looks for nearby networks once the condition needs a network name, and lists them for picking.
 * updateScan() runs when the card begins, when the mode is set and when the trigger model changes;
 * m_scanned keeps these calls from starting a search twice for the same need. end() forgets the
 * result, so the next card searches afresh.
 */
#include <PellmoraApp/Triggers/Conditions/WiFiConditionPresenter.h>

#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

WiFiConditionPresenter::WiFiConditionPresenter(AppDocument& document, Parts parts, Trigger& draft)
    : ConditionPresenter(document, parts, draft)
{
    connect(&parts.triggers, &TriggerModel::changed, this, &WiFiConditionPresenter::updateScan);
}

ViewRecord WiFiConditionPresenter::describe() const
{
    const auto condition = value<WiFiCondition>();
    const bool needsName = condition.needsNetworkName();
    return {
        {u"when"_s, rawValue(condition.when)},
        {u"networkName"_s, condition.ssid},
        {u"needsName"_s, needsName},
        {u"sourceNote"_s, textIf(needsName, u"网络名来自 NetworkManager，不需要定位权限。"_s)},
        {u"monitoringNote"_s, monitoringNote()},
        {u"nearby"_s, describeNearby()},
    };
}

QVariantList WiFiConditionPresenter::describeNearby() const
{
    if (m_nearby && !m_nearby->isEmpty())
        return viewRecords(*m_nearby,
                           [](const QString& name) { return ViewRecord{{u"value"_s, name}, {u"title"_s, name}}; });

    // An empty list means that the search found nothing, and no list that it has not finished.
    // Either way one disabled row says so.
    const QString status = m_nearby ? u"没有找到附近的网络"_s : u"正在查找附近的网络…"_s;
    return {ViewRecord{{u"title"_s, L10n::translate(status)}, {u"enabled"_s, false}}};
}

QString WiFiConditionPresenter::monitoringNote() const
{
    const auto error = sensors() ? sensors()->wifi().eventMonitoringError() : std::nullopt;
    return error ? L10n::format(u"没能监听 Wi-Fi 网络变化（%@），换网络后可能晚一些才察觉。"_s, L10n::translate(*error))
                 : QString();
}

void WiFiConditionPresenter::begin()
{
    updateScan();
    refresh();
}

void WiFiConditionPresenter::end()
{
    // A search still under way could otherwise fill m_nearby again after the reset.
    m_scan.cancel();
    m_scanned = false;
    m_nearby.reset();
}

void WiFiConditionPresenter::setWhen(const QString& when)
{
    setMode<WiFiCondition>(when);
    // After the mode is set, because the need for a name is read from the draft.
    updateScan();
}

void WiFiConditionPresenter::updateScan()
{
    const bool needed = value<WiFiCondition>().needsNetworkName();
    // Goes on only when the need turns from false to true. When it ends, the exchange clears
    // m_scanned, so a later need searches again.
    if (std::exchange(m_scanned, needed) == needed || !needed)
        return;
    m_nearby.reset();
    m_scan = m_tasks.start(scan());
    refresh();
}

Task<> WiFiConditionPresenter::scan()
{
    // Without sensors the list is empty rather than missing, so the card does not claim to be
    // searching for ever.
    m_nearby = sensors() ? co_await sensors()->wifi().nearbyNetworkNames() : QStringList();
    refresh();
}

} // namespace Pellmora

#include "moc_WiFiConditionPresenter.cpp"
