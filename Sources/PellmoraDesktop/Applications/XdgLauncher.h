#pragma once

#include <PellmoraDesktop/Applications/Launcher.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

namespace Pellmora {

class InstalledApplications;
class RunningApplications;

/// Opens things the freedesktop.org way: by default application, file manager service and desktop entry.
class XdgLauncher final : public Launcher {
public:
    XdgLauncher(const InstalledApplications& installed, RunningApplications& running);

    bool open(const QUrl& url) override;
    void reveal(const QString& path) override;
    bool openApplication(const QString& bundleIdentifier) override;
    bool start(const QString& executablePath) override;

private:
    Task<> showInFileManager(QString path);

    const InstalledApplications& m_installed;
    RunningApplications& m_running;
    TaskScope m_tasks;
};

} // namespace Pellmora
