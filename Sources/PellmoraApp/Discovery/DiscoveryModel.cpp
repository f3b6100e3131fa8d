/*
 * Reads the menu bar in cancellable tasks and keeps all that it learns in one state, which is
 * compared as a whole before listeners are told. A scan goes from scan() through read() to
 * conclude(), which passes the items to acceptObservation() and publish(); there our own items are
 * added, the revision rises and the owner is informed. An invalidation cancels the scan, empties
 * the observation and starts a delayed loop of soft scans. A change to the state stays unannounced
 * until announce() runs.
 */
#include <PellmoraApp/Discovery/DiscoveryModel.h>

#include <PellmoraApp/Discovery/ProbeReport.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Layout/MenuBarManagers.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Applications/Launcher.h>
#include <PellmoraFoundation/Clock.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace Pellmora {

using L10n::translate;

DiscoveryModel::DiscoveryModel(const Accessibility& accessibility, DesktopFacilities desktop, Clock& clock,
                               QString supportFolder, Hooks hooks)
    : m_desktop(desktop)
    , m_clock(clock)
    , m_supportFolder(std::move(supportFolder))
    , m_hooks(std::move(hooks))
    , m_service(accessibility, desktop.applications, desktop.permissions, clock)
    , m_state{.status = translate(u"尚未读取菜单栏"_s),
              .trusted = desktop.permissions.isGranted(Permission::accessibility)}
    , m_announced(m_state)
{
}

QSet<std::int32_t> DiscoveryModel::unansweredProcessIDs() const
{
    QSet<std::int32_t> ids;
    for (const RunningApplication& application : unanswered())
        ids.insert(application.processID);
    return ids;
}

void DiscoveryModel::scan(ScanOptions options)
{
    if (!mayRead())
        return;
    m_state.trusted = m_desktop.permissions.isGranted(Permission::accessibility);
    m_state.busy = true;
    m_scanningFixtureOnly = options.fixtureOnly;
    m_abandoned = false;
    m_scan = m_tasks.start(read(options.fixtureOnly));
    // Without lastUpdated, a busy model counts as being in a full read. The empty observation is
    // incomplete, so publish() leaves displayItems alone and views keep their content.
    if (!options.soft) {
        m_state.lastUpdated.reset();
        m_state.status = translate(u"正在读取菜单栏，仅观察，不移动项目…"_s);
        acceptObservation({}, false);
    }
    announce();
}

void DiscoveryModel::refreshIfStale(Duration maxAge)
{
    // With a `maxAge` of 5 s, a read that ended exactly 5 s ago is still fresh, and one that ended
    // 6 s ago is repeated. A scan that never concluded doesn't count.
    const bool isFresh = m_lastCompletedAt && maxAge > 0s && m_clock.now() - *m_lastCompletedAt <= maxAge;
    if (trusted() && !isFresh)
        scan({.soft = true});
}

void DiscoveryModel::abandonScan()
{
    if (!busy())
        return;
    stopScan();
    m_abandoned = true;
    announce();
}

void DiscoveryModel::resumeAbandonedScan()
{
    // The flag is cleared by scan() only once it really starts, so a resume that is refused can be
    // tried again later.
    if (m_abandoned)
        scan({.fixtureOnly = m_scanningFixtureOnly, .soft = true});
}

void DiscoveryModel::invalidate(const QString& reason)
{
    m_hooks.onInvalidate();
    m_service.suspend();
    stopScan();

    // An empty m_lastCompletedAt keeps the loop in rereadWhenPossible() going and makes
    // refreshIfStale() treat the observation as stale.
    m_lastCompletedAt.reset();
    m_state.failedQueries = 0;
    m_state.lastUpdated.reset();
    m_state.environmentCheckedAt.reset();
    m_state.environmentGeneration.reset();
    m_state.trusted = m_desktop.permissions.isGranted(Permission::accessibility);
    // With the permission still there, views keep the old items until the new read arrives.
    if (!trusted())
        m_state.displayItems.clear();
    m_state.status = translate(reason) + translate(u"，请重新读取。"_s);
    m_reread = m_tasks.start(rereadWhenPossible());
    acceptObservation({}, false);
}

void DiscoveryModel::republishOwnItems()
{
    // Without a reading there is nothing to append our items to, and a running scan adds them
    // itself when it concludes.
    if (!m_scanned || busy())
        return;
    publish();
    announce();
}

void DiscoveryModel::acceptObservation(Items items, bool complete, Applications unanswered)
{
    // Empty and incomplete means that nothing is known, so not even our own items are published.
    // An empty but complete reading is a result and is kept.
    if (items.isEmpty() && !complete)
        m_scanned.reset();
    else
        m_scanned = {std::move(items), complete, std::move(unanswered)};
    publish();
    announce();
}

bool DiscoveryModel::eventAccessMissing() const
{
    // An absent value is not false: before the first probe nothing counts as missing.
    return eventPostingTrusted() == false || eventListeningTrusted() == false;
}

void DiscoveryModel::applyCapabilities(PermissionCapabilities capabilities)
{
    m_state.trusted = capabilities.accessibility;
    m_state.eventPostingTrusted = capabilities.eventPosting;
    m_state.eventListeningTrusted = capabilities.eventListening;
    announce();
}

void DiscoveryModel::refreshCapabilities()
{
    const auto now = PermissionCapabilities::read(m_desktop.permissions);
    // An event permission that was never probed takes today's value, so the first probe isn't
    // mistaken for a change. Accessibility is always known and always compared.
    const PermissionCapabilities known{
        .accessibility = trusted(),
        .eventPosting = eventPostingTrusted().value_or(now.eventPosting),
        .eventListening = eventListeningTrusted().value_or(now.eventListening),
    };
    if (now != known)
        invalidate(u"当前构建权限已变化"_s);
    applyCapabilities(now);
}

void DiscoveryModel::requestEventAccess()
{
    // An unknown permission is requested too. If both are missing, the model is invalidated twice
    // and the status keeps the second reason.
    if (eventPostingTrusted() != true) {
        invalidate(u"已请求事件发送权限；处理系统提示后重新检查权限"_s);
        m_desktop.permissions.request(Permission::eventPosting);
    }
    if (eventListeningTrusted() != true) {
        invalidate(u"已请求输入监听权限；处理系统提示后重新检查权限"_s);
        m_desktop.permissions.request(Permission::eventListening);
    }
}

void DiscoveryModel::setSessionAvailable(bool available)
{
    m_state.sessionAvailable = available;
    announce();
}

QString DiscoveryModel::conflictSummary() const
{
    // An invalidation clears the time of the check but not the list, which may therefore be out of
    // date here.
    if (!environmentCheckedAt())
        return translate(u"待重新检查"_s);
    return conflicts().isEmpty() ? translate(u"本次未检出（非穷举）"_s) : L10n::list(conflicts());
}

void DiscoveryModel::updateEnvironment(const Applications& applications)
{
    m_state.conflicts.clear();
    for (const RunningApplication& application : applications) {
        if (MenuBarManagers::isManager(application.bundleIdentifier))
            m_state.conflicts.append(application.name);
    }
    m_state.conflicts.sort();
    m_state.environmentCheckedAt = m_clock.wallTime();
    announce();
}

void DiscoveryModel::recheckEnvironment()
{
    // Needs no announcement of its own, since updateEnvironment() makes one.
    m_state.trusted = m_desktop.permissions.isGranted(Permission::accessibility);
    updateEnvironment(RunningApplication::current(m_desktop.applications));
}

void DiscoveryModel::openFixture()
{
    const QString path = QCoreApplication::applicationDirPath() + u'/' + ProductIdentifiers::fixture;
    if (QFileInfo::exists(path) && m_desktop.launcher.start(path))
        return;
    m_state.status = translate(u"未找到同目录的测试夹具，请重新构建或安装 Pellmora。"_s);
    announce();
}

bool DiscoveryModel::mayRead() const
{
    return !busy() && m_hooks.canRefresh();
}

/// A scan that was stopped is a cancelled task, and so ends at its next check without publishing anything.
Task<> DiscoveryModel::read(bool fixtureOnly)
{
    ThisTask::throwIfCancelled();
    const Applications running = RunningApplication::current(m_desktop.applications);
    updateEnvironment(running);
    Applications targets = RunningApplication::scannable(running);
    if (fixtureOnly)
        targets.removeIf([](const auto& target) { return target.bundleIdentifier != ProductIdentifiers::fixture; });

    co_await m_hooks.beforeInspect();
    if (testBeforeInspect)
        co_await testBeforeInspect();
    // The scan may have been stopped during the waits above. Without this check, it would still
    // read the menu bar while the caller of abandonScan() changes it.
    ThisTask::throwIfCancelled();
    const DiscoverySnapshot snapshot =
        testInspect ? testInspect(targets, running) : m_service.inspect(targets, running);
    ThisTask::throwIfCancelled();

    conclude(snapshot, fixtureOnly);
    // A task of its own, so the scan ends without waiting for the disk, and stopScan() doesn't
    // cancel the report.
    m_tasks.start(writeReport(snapshot));
}

void DiscoveryModel::conclude(const DiscoverySnapshot& snapshot, bool fixtureOnly)
{
    const bool isUsable = snapshot.accessibilityTrusted && !snapshot.cancelled && !snapshot.permissionRevoked;
    // Silent applications don't spoil a reading if answeredOnly is set; they are passed on as
    // unanswered instead. A reading of the fixture alone is never complete.
    const bool complete = isUsable && !fixtureOnly && (!snapshot.incomplete || snapshot.answeredOnly);

    m_state.busy = false;
    m_state.trusted = snapshot.accessibilityTrusted;
    // Comes first, because the lines below and summary() use the items that it publishes. It also
    // announces, so listeners may see the new items before the new status.
    acceptObservation(snapshot.items, complete, complete ? snapshot.unanswered : Applications());
    // A complete reading has already updated displayItems in publish(), and one of the fixture
    // alone leaves them as they were.
    if (!isUsable)
        m_state.displayItems.clear();
    else if (!complete && !fixtureOnly)
        m_state.displayItems = items();

    // Set for an unusable reading as well, which ends the loop in rereadWhenPossible().
    m_lastCompletedAt = m_clock.now();
    m_state.failedQueries = snapshot.failedQueries;
    m_state.environmentGeneration = snapshot.environmentGeneration;
    m_state.lastUpdated = snapshot.date;
    m_state.status = summary(snapshot);
    announce();
}

QString DiscoveryModel::summary(const DiscoverySnapshot& snapshot) const
{
    // Includes our own items: 12 scanned and 2 of ours give 14. The cases below go from a void
    // reading to a full one, and the first that fits wins.
    const qsizetype count = items().size();
    if (snapshot.permissionRevoked)
        return translate(u"读取过程中辅助功能授权失效，本次观察已作废。请重新授权并读取。"_s);
    if (!trusted())
        return translate(u"当前构建尚未获得有效辅助功能授权，跨应用发现未执行。"_s);
    if (snapshot.cancelled)
        return translate(u"发现已取消，结果不能视为完整清单。"_s);
    if (snapshot.incomplete && !observationComplete())
        return L10n::format(u"已取得部分观察（%@ 项），有查询失败或达到扫描上限，不能视为完整清单。"_s, count);
    if (!unanswered().isEmpty())
        return L10n::format(u"已观察到 %@ 个项目；%@ 个应用没有响应，它们的项目这次不整理、不能拖动。"_s, count,
                            unanswered().size());
    return L10n::format(u"已观察到 %@ 个项目；%@ 个进程已检查，%@ 个查询未成功。"_s, count,
                        snapshot.applicationsInspected, snapshot.failedQueries);
}

/// Nothing else would: the re-indexer only watches a menu bar that has been read, and any application's launch or
/// quit discards the reading. The return of the permission or the session is an invalidation of its own.
Task<> DiscoveryModel::rereadWhenPossible()
{
    co_await m_clock.sleep(rereadDelay);
    while (!m_lastCompletedAt) {
        if (!trusted() || !sessionAvailable())
            co_return;
        scan({.soft = true});
        co_await m_scan.finished();
        // A scan that was refused or cancelled leaves no completion time, and is tried again after
        // another delay. If some other scan completes during a wait, the loop ends too and the
        // owner is still told.
        if (!m_lastCompletedAt)
            co_await m_clock.sleep(rereadDelay);
    }
    m_hooks.onReread();
}

Task<> DiscoveryModel::writeReport(DiscoverySnapshot snapshot)
{
    // The snapshot is a parameter by value because read() may end, and its own copy with it,
    // before the report is written.
    const ProbeReport report{.snapshot = std::move(snapshot),
                             .eventPostingTrusted = eventPostingTrusted(),
                             .eventListeningTrusted = eventListeningTrusted(),
                             .knownManagerConflict = !conflicts().isEmpty()};
    try {
        co_await m_reportWriter.run([report, folder = m_supportFolder] { report.write(folder); });
        m_state.reportError.reset();
    } catch (const Error& error) {
        m_state.reportError = L10n::format(u"诊断记录保存失败：%@"_s, L10n::error(error));
    }
    announce();
}

void DiscoveryModel::publish()
{
    // Works on a copy, so that m_scanned stays free of our own items. Otherwise each call of
    // republishOwnItems() would append them once more.
    Observation observation = m_scanned.value_or(Observation());
    if (m_scanned)
        observation.items.append(m_hooks.ownItems());

    ++m_state.observationRevision;
    m_state.items = observation.items;
    m_state.unanswered = observation.unanswered;
    m_state.observationComplete = observation.complete;
    if (observation.complete) {
        const auto silent = unansweredProcessIDs();
        // Starts from the new items and carries over old ones whose process is silent. With A and
        // B shown, B's process silent and A and C read, the result is A, C, B. The check of the id
        // prevents duplicates.
        for (const DiscoveredItem& item : std::exchange(m_state.displayItems, items())) {
            if (silent.contains(item.processID) && std::ranges::count(items(), item.id, &DiscoveredItem::id) == 0)
                m_state.displayItems.append(item);
        }
    }
    // The owner hears of the observation before the callers announce it to listeners.
    m_hooks.onObservation(observation.items, observation.complete, observationRevision());
}

void DiscoveryModel::stopScan()
{
    m_scan.cancel();
    // A cancelled scan doesn't reach conclude(), and a flag left set would make mayRead() refuse
    // every later scan.
    m_state.busy = false;
}

void DiscoveryModel::announce()
{
    // The new state is stored before the signal goes out, so a slot that leads back here compares
    // with what was just announced.
    if (std::exchange(m_announced, m_state) != m_state)
        Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_DiscoveryModel.cpp"
