/*
 * Undoes the application's changes in two stages. `removeAllChanges` restores what can be restored
 * while the program runs and collects the failures as messages for the user. It then sets a flag,
 * and `removeOwnedDataOnExit` deletes folders and defaults only if that flag is set.
 */
#include <PellmoraApp/Configuration/AppReset.h>

#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Sections/SectionCommands.h>
#include <PellmoraApp/Shell/LaunchAtLogin.h>
#include <PellmoraApp/StatusItem/ItemSpacing.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraFoundation/Tasks/Failure.h>
#include <PellmoraPlatform/Widgets/WidgetSealKey.h>

#include <QLoggingCategory>

#include <filesystem>

namespace Pellmora {
namespace {

Q_LOGGING_CATEGORY(resetLog, "io.kestu.pellmora.reset")

void attempt(QStringList& failures, const QString& failureTemplate, const std::function<void()>& step)
{
    // Turns an `Error` into a message, so that one failed step doesn't keep the following ones
    // from running. Other exceptions pass through.
    try {
        step();
    } catch (const Error& error) {
        failures << L10n::format(failureTemplate, L10n::error(error));
    }
}

void removeFolder(const QString& path)
{
    std::error_code failure;
    // With an error code, a file system failure is reported instead of thrown. A folder that
    // doesn't exist is no failure.
    std::filesystem::remove_all(path.toStdString(), failure);
    if (failure)
        qCCritical(resetLog, "配置目录没能删除：%s", failure.message().c_str()); // Not translated: it goes to the log.
}

} // namespace

AppReset::AppReset(Parts parts)
    : m_parts(parts)
{
}

Task<QStringList> AppReset::removeAllChanges()
{
    if (m_parts.document.isPreview())
        co_return QStringList{L10n::translate(u"请先退出界面预览，再移除全部改动。"_s)};

    QStringList failures;
    // Comes first, so that the layout work is called off before all sections are shown.
    m_parts.layout.cancel();
    if (const auto refusal = m_parts.sectionCommands.performSection(SectionCommand::showAll, std::nullopt))
        failures << L10n::format(u"隐藏的项目没能立即显示（退出时会再恢复一次）：%@"_s, *refusal);

    attempt(failures, u"菜单栏间距没能还原：%@"_s, [this] { m_parts.spacing.restoreDefault(); });
    attempt(failures, u"登录时启动没能关闭：%@"_s, [this] {
        if (LoginItemControlling& loginItem = m_parts.loginItem; loginItem.status() != LoginItemStatus::disabled)
            loginItem.setEnabled(false);
    });
    m_parts.launchAtLogin.refreshLoginItemStatusInBackground();

    WidgetModel& widgets = m_parts.widgets.runtime();
    widgets.stopAll();
    if (const auto failure = co_await failureOf(widgets.services().sealKeys.remove()))
        failures << L10n::format(u"小组件的密钥环项没能删除：%@"_s, L10n::error(failure));

    // Set even if some steps failed, but not in a preview, which has returned above.
    m_removesOwnedDataOnExit = true;
    co_return failures;
}

void AppReset::removeOwnedDataOnExit(const QString& crashReportFolder)
{
    if (!m_removesOwnedDataOnExit)
        return;

    removeFolder(m_parts.supportFolder);
    removeFolder(crashReportFolder);

    m_parts.defaults.removeAll();
    // The process is about to end, so the removal is written out now.
    m_parts.defaults.synchronize();
}

} // namespace Pellmora
