#include <PellmoraDesktop/Applications/XdgLauncher.h>

#include <PellmoraDesktop/Applications/InstalledApplications.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraFoundation/Tasks/Signals.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>

namespace Pellmora {
namespace {

bool startDetached(const QStringList& command, const QString& folder = {})
{
    return !command.isEmpty()
           && QProcess::startDetached(command.first(), command.mid(1), folder.isEmpty() ? QDir::homePath() : folder);
}

} // namespace

XdgLauncher::XdgLauncher(const InstalledApplications& installed, RunningApplications& running)
    : m_installed(installed)
    , m_running(running)
{
}

bool XdgLauncher::open(const QUrl& url)
{
    const bool isMissing = url.isLocalFile() && !QFileInfo::exists(url.toLocalFile());
    return url.isValid() && !url.isRelative() && !isMissing && QDesktopServices::openUrl(url);
}

void XdgLauncher::reveal(const QString& path)
{
    m_tasks.start(showInFileManager(QFileInfo(path).absoluteFilePath()));
}

bool XdgLauncher::openApplication(const QString& bundleIdentifier)
{
    for (const DesktopApplication& application : auto(m_running.all())) {
        if (application.bundleIdentifier == bundleIdentifier && m_running.activate(application.processID))
            return true;
    }
    const auto entry = m_installed.find(bundleIdentifier);
    if (!entry || entry->command.isEmpty())
        return false;
    const auto terminal = entry->runsInTerminal ? QStringList{u"x-terminal-emulator"_s, u"-e"_s} : QStringList();
    return startDetached(terminal + entry->command, entry->workingDirectory);
}

bool XdgLauncher::start(const QString& executablePath)
{
    return startDetached({executablePath});
}

Task<> XdgLauncher::showInFileManager(QString path)
{
    const auto service = u"org.freedesktop.FileManager1"_s;
    auto request = QDBusMessage::createMethodCall(service, u"/org/freedesktop/FileManager1"_s, service, u"ShowItems"_s);
    request << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();

    QDBusPendingCallWatcher call(QDBusConnection::sessionBus().asyncCall(request));
    co_await nextSignal(&call, &QDBusPendingCallWatcher::finished);
    if (call.isError())
        open(QUrl::fromLocalFile(QFileInfo(path).path()));
}

} // namespace Pellmora
