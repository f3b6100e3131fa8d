#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

class DiscoveryModel;
class MenuBarImageModel;
class Permissions;
class TriggerModel;

/// The page that says what the system lets Pellmora do, and asks for what is missing. It prompts only on a click, and
/// tells the truth in the interface preview too.
class PermissionsPresenter final : public PagePresenter {
    Q_OBJECT

public:
    /// Where each permission is read, asked for and rechecked.
    struct Parts {
        DiscoveryModel& discovery;
        MenuBarImageModel& menuBarImages;
        TriggerModel& triggers;
        Permissions& permissions;
    };

    PermissionsPresenter(AppDocument& document, Parts parts);

    [[nodiscard]] ViewRecord describe() const override;
    [[nodiscard]] std::vector<ToolbarCommand> toolbarCommands() override;

    Q_INVOKABLE void recheck();
    Q_INVOKABLE void request(const QString& permission);
    Q_INVOKABLE void openSettings(const QString& permission);

private:
    Parts m_parts;
};

} // namespace Pellmora
