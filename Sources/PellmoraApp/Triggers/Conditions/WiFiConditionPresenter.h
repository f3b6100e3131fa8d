#pragma once

#include <PellmoraApp/Triggers/Conditions/ConditionPresenter.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Location/LocationManaging.h>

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
    /// The search starts again whenever this changes.
    struct NearbyScan {
        bool needed = false;
        std::optional<LocationAuthorization> authorization{};

        bool operator==(const NearbyScan&) const = default;
    };

    [[nodiscard]] QVariantList describeNearby() const;
    [[nodiscard]] QString monitoringNote() const;
    void updateScan();
    Task<> scan();

    NearbyScan m_scanned;
    std::optional<QStringList> m_nearby; ///< None while a search runs.
    TaskHandle m_scan;
    TaskScope m_tasks;
};

} // namespace Pellmora
