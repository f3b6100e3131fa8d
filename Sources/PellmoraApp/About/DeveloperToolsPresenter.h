#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

class DiscoveryModel;
class InterfacePreview;
class MovementModel;
class Permissions;

/// Presents `DeveloperToolsSection`: the switch of the interface preview, and the move check on the fixture's items.
class DeveloperToolsPresenter final : public PagePresenter {
    Q_OBJECT

public:
    struct Parts {
        MovementModel& movement;
        DiscoveryModel& discovery;
        InterfacePreview& preview;
        Permissions& permissions;
    };

    DeveloperToolsPresenter(AppDocument& document, Parts parts);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void setPreview(bool isOn);

    /// An empty id chooses no item.
    Q_INVOKABLE void setTarget(const QString& id);
    Q_INVOKABLE void setNeighbor(const QString& id);
    Q_INVOKABLE void swap();
    Q_INVOKABLE void restore();
    Q_INVOKABLE void readFixture();
    Q_INVOKABLE void openFixture();

private:
    [[nodiscard]] QString refreshReason() const;

    Parts m_parts;
};

} // namespace Pellmora
