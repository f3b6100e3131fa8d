#pragma once

#include <PellmoraFoundation/Hook.h>

#include <QString>
#include <QUrl>

namespace Pellmora {

class InstalledApplications;
class Launcher;

/// How the shelf hands things to the desktop: the calendar application, meeting links, and the page where the user
/// sees what Pellmora is allowed to do.
class ShelfWorkspace final {
public:
    enum class Opening {
        opened,
        /// No installed application opens calendars.
        notFound,
        /// One does, but it could not be started.
        failed,
    };

    struct Hooks {
        /// Shows Pellmora's own permissions page, which stands for the system's privacy settings here.
        Hook<void()> showPermissions;
    };

    ShelfWorkspace(Launcher& launcher, const InstalledApplications& installed, Hooks hooks);

    /// Starts, or brings forward, the default application for calendar files.
    Opening openCalendarApplication();
    /// Only web links are handed on; whether the desktop took the link.
    bool openMeetingLink(const QUrl& url);
    /// The anchor names the permission concerned; every one leads to the same page.
    void openPrivacy(const QString& anchor);

private:
    Launcher& m_launcher;
    const InstalledApplications& m_installed;
    Hooks m_hooks;
};

} // namespace Pellmora
