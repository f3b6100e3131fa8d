#pragma once

#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Installation/LoginItemControlling.h>

namespace Pellmora {

class Launcher;

/// Pellmora's entry in the user's XDG autostart folder.
class MainAppLoginItem final : public LoginItemControlling {
public:
    explicit MainAppLoginItem(Launcher& launcher, const Bundle& bundle = Bundle::main());

    [[nodiscard]] LoginItemStatus status() const override;
    Task<LoginItemStatus> readStatus() const override;
    void setEnabled(bool enabled) override;

    /// Desktops have no common page for this, so it opens the folder.
    void openSystemSettings() override;

    [[nodiscard]] static QString entryPath();

private:
    Launcher& m_launcher;
    QString m_executablePath;
};

} // namespace Pellmora
