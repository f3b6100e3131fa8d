#include <PellmoraApp/Shell/LaunchAtLogin.h>

#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {

LaunchAtLogin::LaunchAtLogin(AppModel& model)
    : m_model(model)
    , m_loginItem(model.dependencies().loginItem)
{
}

void LaunchAtLogin::setLaunchAtLogin(bool enabled)
{
    if (m_model.isPreview())
        return;
    try {
        m_loginItem.setEnabled(enabled);
    } catch (const Error& error) {
        m_model.setErrorMessage(
            L10n::format(enabled ? u"未能加入登录项：%@"_s : u"未能移出登录项：%@"_s, L10n::error(error)));
    }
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
    if (std::exchange(m_status, status) != status)
        m_model.announceChange();
}

} // namespace Pellmora
