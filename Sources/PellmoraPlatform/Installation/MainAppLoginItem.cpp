/*
 * Represents opening at login by one desktop entry file: enabling writes it and disabling deletes
 * it. The status is worked out from the file at each request and not cached, so changes made by
 * the desktop's settings are picked up. The program's path is fixed at construction.
 */
#include <PellmoraPlatform/Installation/MainAppLoginItem.h>

#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraDesktop/Applications/KeyFile.h>
#include <PellmoraDesktop/Applications/Launcher.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Tasks/Worker.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <filesystem>

namespace Pellmora {
namespace {

constexpr auto entryTemplate = R"([Desktop Entry]
Type=Application
Name=Pellmora
Icon=%1
TryExec=%2
Exec=%3
)"_L1;

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart"_L1;
}

QString escapedValue(QString text)
{
    // Backslashes go first, or those added for line breaks would be doubled.
    return text.replace(u'\\', "\\\\"_L1).replace(u'\n', "\\n"_L1).replace(u'\r', "\\r"_L1);
}

QString quotedArgument(QString text)
{
    // `Exec` is read as a command line, where a percent sign starts a field code and is therefore
    // doubled. `/a b/$x` becomes `"/a b/\$x"` here, and `escapedValue` then doubles the backslash
    // for the file.
    return u'"' + text.replace(QRegularExpression(uR"((["`$\\]))"_s), uR"(\\1)"_s).replace(u'%', "%%"_L1) + u'"';
}

LoginItemStatus readEntry()
{
    const KeyFile entry(MainAppLoginItem::entryPath());
    const QString program = entry.text("TryExec");
    // An entry without `TryExec` is not taken for gone. One whose program can't be found counts as
    // disabled, even though the file exists.
    const bool programIsGone = !program.isEmpty() && QStandardPaths::findExecutable(program).isEmpty();
    if (entry.text("Exec").isEmpty() || programIsGone)
        return LoginItemStatus::disabled;
    // A missing GNOME key leaves the entry on. Only the text "false" switches it off.
    const bool isSwitchedOff = entry.flag("Hidden") || entry.text("X-GNOME-Autostart-enabled") == "false"_L1;
    return isSwitchedOff ? LoginItemStatus::requiresApproval : LoginItemStatus::enabled;
}

} // namespace

MainAppLoginItem::MainAppLoginItem(Launcher& launcher, const Bundle& bundle)
    : m_launcher(launcher)
    , m_executablePath(bundle.executablePath())
{
}

LoginItemStatus MainAppLoginItem::status() const
{
    return readEntry();
}

Task<LoginItemStatus> MainAppLoginItem::readStatus() const
{
    // `readEntry` is a free function and uses no member, so the worker does not depend on this
    // object.
    return onWorker(&readEntry);
}

void MainAppLoginItem::setEnabled(bool enabled)
{
    if (enabled) {
        // The arguments go in together, so a `%1` inside a path is not filled in by a later one.
        const QString entry = entryTemplate.arg(ProductIdentifiers::application, escapedValue(m_executablePath),
                                                escapedValue(quotedArgument(m_executablePath)));
        Files::createFolders(autostartFolder());
        Files::writeAtomically(entryPath(), entry.toUtf8());
        return;
    }
    std::error_code failure;
    // Removing a file that isn't there is no error, so disabling twice succeeds.
    std::filesystem::remove(entryPath().toStdString(), failure);
    if (failure)
        throw FileError(entryPath(), failure);
}

void MainAppLoginItem::openSystemSettings()
{
    m_launcher.open(QUrl::fromLocalFile(autostartFolder()));
}

QString MainAppLoginItem::entryPath()
{
    return autostartFolder() + u'/' + ProductIdentifiers::application + ".desktop"_L1;
}

} // namespace Pellmora
