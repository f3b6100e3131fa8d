/*
 * Changes the login item and keeps the last status that was read. A change is followed by a direct
 * reading, a refresh reads in a task, and both end in publish().
 */
#include <PellmoraApp/Shell/LaunchAtLogin.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

LaunchAtLogin::LaunchAtLogin(AppDocument& document, LoginItemControlling& loginItem, Hooks hooks)
    : m_document(document)
    , m_hooks(std::move(hooks))
    , m_loginItem(loginItem)
{
}

void LaunchAtLogin::setLaunchAtLogin(bool enabled)
{
    if (m_document.isPreview())
        return;
    try {
        m_loginItem.setEnabled(enabled);
    } catch (const Error& error) {
        m_document.setErrorMessage(
            L10n::format(enabled ? u"未能加入登录项：%@"_s : u"未能移出登录项：%@"_s, L10n::error(error)));
    }
    // A background reading begun before the change could otherwise put the old status back.
    m_reading.cancel();
    publish(m_loginItem.status());
}

void LaunchAtLogin::refreshLoginItemStatusInBackground()
{
    m_reading = m_tasks.start(readStatus());
}

Task<> LaunchAtLogin::readStatus()
{
    const LoginItemStatus status = co_await m_loginItem.readStatus();
    if (!ThisTask::isCancelled())
        publish(status);
}

void LaunchAtLogin::publish(LoginItemStatus status)
{
    // The new status is stored before the hook runs, so listeners already read it.
    if (std::exchange(m_status, status) != status)
        m_hooks.announceChange();
}

} // namespace Pellmora
