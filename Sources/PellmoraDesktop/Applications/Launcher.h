#pragma once

#include <QString>
#include <QUrl>

namespace Pellmora {

/// Hands addresses, files and programs to the desktop. A false result means that nothing was started.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// Opens an address, file or folder in the user's default application.
    virtual bool open(const QUrl& url) = 0;

    /// Selects a file in the file manager, or at least opens its folder.
    virtual void reveal(const QString& path) = 0;

    /// Brings the application forward when it has a window, and starts it otherwise.
    virtual bool openApplication(const QString& bundleIdentifier) = 0;

    /// Starts a program that outlives this one.
    virtual bool start(const QString& executablePath) = 0;
};

} // namespace Pellmora
