#pragma once

#include <PellmoraApp/Triggers/Conditions/ConditionPresenter.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

namespace Pellmora {

/// The card for being on a Wi-Fi network, or off it. It looks for nearby networks while it needs a name.
class WiFiConditionPresenter final : public ConditionPresenter {
    Q_OBJECT

public:
    WiFiConditionPresenter(AppDocument& document, Parts parts, Trigger& draft);

    [[nodiscard]] ViewRecord describe() const override;
    void begin() override;
    void end() override;

    Q_INVOKABLE void setWhen(const QString& when);
    Q_INVOKABLE void setNetworkName(const QString& name) { set(&WiFiCondition::ssid, name); }

private:
    [[nodiscard]] QVariantList describeNearby() const;
    [[nodiscard]] QString monitoringNote() const;
    void updateScan();
    Task<> scan();

    bool m_scanned = false; ///< Whether the search was started since a name became needed.
    std::optional<QStringList> m_nearby; ///< None while a search runs.
    TaskHandle m_scan;
    TaskScope m_tasks;
};

} // namespace Pellmora
