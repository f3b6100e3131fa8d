/*
 * Turns the state of the app's version, updates, error report and removal into one record for the
 * page, and carries out the page's actions. Most actions are passed on to a part, a hook or a
 * window request. Those that change what the record shows call refresh() afterwards. Removal is
 * the one that runs as a task: a flag keeps a second one from starting, and its outcome decides
 * between quitting and showing a report.
 */
#include <PellmoraApp/About/AboutPresenter.h>

#include <PellmoraApp/Configuration/AppReset.h>
#include <PellmoraApp/Configuration/SettingsTransfer.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraCore/Configuration/SettingsArchive.h>
#include <PellmoraCore/Identity/ReleaseNotice.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Applications/Launcher.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraPlatform/Updates/UpdateController.h>
#include <PellmoraPlatform/WebService/PellmoraAPI.h>

#include <QDir>

namespace Pellmora {

namespace {

QUrl changeLogAddress(QUrl service)
{
    // Cleaning the path removes the double slash that a base path with a slash at its end would
    // give: "/api/" becomes "/api/changelog". The query replaces one that the service's address
    // may have had.
    service.setPath(QDir::cleanPath(service.path() + "/changelog"_L1));
    service.setQuery(InterfaceLanguage::current() == InterfaceLanguage::english ? u"lang=en"_s : u"lang=zh"_s);
    return service;
}

// An empty string stands for "no reason", so the page gets the state and its explanation in one
// value.
QString reasonIf(bool applies, const QString& reason)
{
    return applies ? L10n::translate(reason) : QString();
}

} // namespace

AboutPresenter::AboutPresenter(AppDocument& document, Parts parts, Hooks hooks)
    : PagePresenter(document)
    , m_parts(parts)
    , m_hooks(std::move(hooks))
    , m_bundle(parts.bundle)
    , m_updates(parts.updates)
{
    follow(parts.discovery);
    // The update controller is optional. Without it, describe() reports hasUpdates and the three
    // update settings as false.
    if (m_updates)
        follow(*m_updates);
    // The developer tools exist only if the bundle has a text under this key; otherwise the
    // pointer stays null.
    if (m_bundle.text(developerToolsKey))
        m_developerTools = std::make_unique<DeveloperToolsPresenter>(document, parts.developerTools);
}

ViewRecord AboutPresenter::describe() const
{
    return {{"version", m_bundle.shortVersion().value_or(L10n::translate(u"开发版"_s))},
            {"releaseNotice", releaseNotice()},
            {"hasUpdates", m_updates != nullptr},
            {"canCheckForUpdates", m_updates && m_updates->canCheckForUpdates()},
            {"automaticallyChecks", m_updates && m_updates->automaticallyChecks()},
            {"receivesBeta", m_updates && m_updates->receivesBeta()},
            {"reportError", L10n::translate(m_parts.discovery.reportError().value_or(QString()))},
            {"lockedReason", reasonIf(document().editingBlocked(), u"操作进行中，暂时锁定。"_s)},
            {"archiveExtension", SettingsArchive::fileExtension.toString()},
            {"removingReason", reasonIf(m_removing, u"正在移除…"_s)},
            {"removalReport", removalReport()}};
}

void AboutPresenter::openReleaseNotes()
{
    if (const auto api = PellmoraAPI::fromBundle(m_bundle, m_parts.clock))
        m_parts.launcher.open(changeLogAddress(api->baseURL()));
    // The notice goes away even if the bundle yields no service and no page was opened.
    dismissReleaseNotice();
}

void AboutPresenter::dismissReleaseNotice()
{
    // Remembers the running version as announced, which releaseNotice() compares with the next
    // time. A bundle without a version stores nothing, and has no notice to dismiss either.
    if (const auto version = m_bundle.shortVersion())
        m_parts.defaults.set(ReleaseNotice::announcedVersionKey, *version);
    refresh();
}

void AboutPresenter::checkForUpdates()
{
    // Needs the update controller, as do the two setters below: they may be called only while
    // hasUpdates is true.
    m_updates->checkForUpdates();
}

void AboutPresenter::setAutomaticallyChecks(bool checks)
{
    m_updates->setAutomaticallyChecks(checks);
    refresh();
}

void AboutPresenter::setReceivesBeta(bool receives)
{
    m_updates->setReceivesBeta(receives);
    refresh();
}

void AboutPresenter::rerunOnboarding()
{
    Q_EMIT m_parts.windowRequests.onboardingRequested();
}

void AboutPresenter::sendFeedback()
{
    Q_EMIT m_parts.windowRequests.feedbackRequested();
}

void AboutPresenter::openConfigurationFolder()
{
    const QString& folder = m_parts.supportFolder;
    if (!m_parts.launcher.open(QUrl::fromLocalFile(folder)))
        document().setErrorMessage(L10n::format(u"无法在文件管理器中打开配置目录：%@"_s, folder));
}

void AboutPresenter::reloadConfiguration()
{
    m_hooks.reloadConfiguration();
}

void AboutPresenter::exportSettings(const QString& path)
{
    m_parts.settingsTransfer.exportSettings(path);
}

void AboutPresenter::importSettings(const QString& path)
{
    m_parts.settingsTransfer.importSettings(path);
}

void AboutPresenter::removeAll()
{
    // Returns the old value while setting the flag, so a second call during a removal ends here.
    // The flag is set before the task starts because the task clears it at its end, which may come
    // before start() returns.
    if (std::exchange(m_removing, true))
        return;
    m_tasks.start(removeAllAndQuit());
    refresh();
}

void AboutPresenter::dismissRemovalFailures()
{
    m_removalFailures.clear();
    refresh();
}

void AboutPresenter::quit()
{
    Q_EMIT m_parts.windowRequests.quitRequested();
}

QString AboutPresenter::releaseNotice() const
{
    const std::optional<QString> version = m_bundle.shortVersion();
    if (!version || !ReleaseNotice::announces(*version, m_parts.defaults.text(ReleaseNotice::announcedVersionKey)))
        return {};
    return L10n::format(u"已更新到 %@。看看这一版有什么新变化。"_s, *version);
}

QString AboutPresenter::removalReport() const
{
    if (m_removalFailures.isEmpty())
        return {};
    // One failure to a line, then a line on what quitting still deletes.
    return m_removalFailures.join(u'\n') + u'\n' + L10n::translate(u"退出时仍会删除设置与布局。"_s);
}

// Quits only if nothing failed. Otherwise the app stays open, so that the report can be read and
// the removal tried again.
Task<> AboutPresenter::removeAllAndQuit()
{
    // The new list replaces that of an earlier attempt, so old failures don't add up.
    m_removalFailures = co_await m_parts.reset.removeAllChanges();
    // Cleared before the refresh, or the page would go on showing the removal as running.
    m_removing = false;
    refresh();
    if (m_removalFailures.isEmpty())
        quit();
}

} // namespace Pellmora

#include "moc_AboutPresenter.cpp"
