/*
 * Passes questions and requests about screen capture on to the shared permissions, and adds a
 * guess of its own. Where the permission is reported as missing, a readable window name that
 * should be hidden suggests that it has been granted since this process started.
 */
#include <PellmoraPlatform/Images/ScreenCapturePermission.h>

#include <PellmoraDesktop/MenuBar/SystemOwners.h>
#include <PellmoraDesktop/MenuBar/WindowList.h>
#include <PellmoraDesktop/Session/Permissions.h>

#include <QCoreApplication>

namespace Pellmora {

namespace {

/// The names of our own and the system's windows can always be read; those of other programs only with the permission.
bool showsProtectedName(const WindowRow& row)
{
    const bool isSystem = row.ownerName == SystemOwners::windowServer.name || row.ownerName == SystemOwners::dock.name;
    // A missing or empty name proves nothing, since a window may simply have none.
    return row.ownerPID != QCoreApplication::applicationPid() && !isSystem && row.name && !row.name->isEmpty();
}

} // namespace

SystemScreenCapturePermission::SystemScreenCapturePermission(Permissions& permissions, const WindowList& windows)
    : m_permissions(permissions)
    , m_windows(windows)
{
}

bool SystemScreenCapturePermission::isGranted() const
{
    return m_permissions.isGranted(Permission::screenCapture);
}

bool SystemScreenCapturePermission::likelyGrantedPendingRelaunch() const
{
    // The list of windows is read only when the permission is missing.
    return !isGranted() && std::ranges::any_of(m_windows.rows({.onScreenOnly = true}), showsProtectedName);
}

void SystemScreenCapturePermission::request()
{
    m_permissions.request(Permission::screenCapture);
}

void SystemScreenCapturePermission::openSystemSettings()
{
    m_permissions.openSettings(Permission::screenCapture);
}

} // namespace Pellmora
