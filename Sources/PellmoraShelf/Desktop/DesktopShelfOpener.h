#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraShelf/Services/ShelfOpener.h>

namespace Pellmora {

class InstalledApplications;
class Launcher;

/// Hands the shelf's links to the desktop: the default application for calendar files, meeting links, and, for any
/// privacy setting, Pellmora's own permissions page, which stands for the system's privacy settings here.
class DesktopShelfOpener final : public ShelfOpener {
public:
    struct Parts {
        Launcher& launcher;
        const InstalledApplications& installed;
    };

    struct Hooks {
        Hook<void()> showPermissions;
    };

    DesktopShelfOpener(Parts parts, Hooks hooks);

    /// Starts, or brings forward, the default application for calendar files.
    Result openCalendarApp() override;
    /// Only web links are handed on.
    bool openMeeting(const QUrl& link) override;
    void openPrivacy(PrivacyPane pane) override;

private:
    Parts m_parts;
    Hooks m_hooks;
};

} // namespace Pellmora
