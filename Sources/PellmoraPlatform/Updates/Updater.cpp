/*
 * Looks for newer releases on request or by schedule, and installs what the user accepts. Both
 * ways meet in `begin`, which runs `check` as a task and tells the delegate before and after.
 * `check` leads from the feed through the offer to the installation, and an `Error` from any of
 * these steps ends there. The time of the last check lives in the defaults, so the daily rhythm
 * doesn't depend on how long the program runs.
 */
#include <PellmoraPlatform/Updates/Updater.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraFoundation/Tasks/Worker.h>
#include <PellmoraPlatform/Updates/UpdateDialogs.h>
#include <PellmoraPlatform/Updates/UpdateInstaller.h>
#include <PellmoraPlatform/WebService/Http.h>

namespace Pellmora {
namespace {

constexpr auto automaticChecksKey = "PellmoraChecksForUpdates"_L1;
constexpr auto lastCheckKey = "PellmoraLastUpdateCheck"_L1;

constexpr auto shortDelay = 30s;
constexpr auto checkInterval = 24h;

/// The monotonic clock stands still while the machine sleeps, so the date is looked at now and then.
constexpr auto lookInterval = 1h;

constexpr auto archiveTimeLimit = 1h;
// 256 MiB, or 268,435,456 bytes.
constexpr qint64 archiveSizeLimit = qint64{256} << 20;

Task<QByteArray> download(Clock* clock, Http::Request request)
{
    // Feed and archive both pass through here, and the address is checked before anything is sent.
    if (!Http::isTrustworthy(request.url))
        throw Error(u"更新地址必须使用 HTTPS。"_s);
    const Http::Response response = co_await Http::fetch(clock, std::move(request));
    if (!response.isSuccess())
        throw Error(L10n::fill(u"更新服务器返回了状态 %@。", response.status.value_or(0)));
    co_return response.body;
}

} // namespace

Updater::Updater(Bundle bundle, Clock& clock, Defaults& defaults, UpdateDialogs& dialogs, Delegate delegate)
    : m_bundle(std::move(bundle))
    , m_clock(clock)
    , m_defaults(defaults)
    , m_dialogs(dialogs)
    , m_delegate(std::move(delegate))
{
    // Comes first because `restartSchedule` reads this value at once.
    m_defaults.registerValue(automaticChecksKey, true);
    restartSchedule();
}

void Updater::checkNow()
{
    begin(Initiator::user);
}

bool Updater::automaticallyChecks() const
{
    return m_defaults.boolean(automaticChecksKey);
}

void Updater::setAutomaticallyChecks(bool checks)
{
    if (checks == automaticallyChecks())
        return;
    m_defaults.set(automaticChecksKey, checks);
    restartSchedule();
    m_delegate.stateChanged();
}

void Updater::resetCycle()
{
    // Without a last check one is always due, so the new schedule begins one after its short
    // delay.
    m_defaults.remove(lastCheckKey);
    restartSchedule();
}

void Updater::restartSchedule()
{
    m_schedule = automaticallyChecks() ? m_tasks.start(followSchedule()) : TaskHandle();
}

Task<> Updater::followSchedule()
{
    co_await m_clock.sleep(shortDelay);
    while (true) {
        if (isDue())
            begin(Initiator::schedule);
        // A check can therefore start up to an hour after it falls due.
        co_await m_clock.sleep(lookInterval);
    }
}

/// A last check in the future means that the date was wrong then, or is now.
bool Updater::isDue() const
{
    const auto now = static_cast<double>(m_clock.wallTime().toSecsSinceEpoch());
    // Works in both directions: a last check three days ahead is 259,200 seconds away and makes a
    // new one due, while one an hour ahead doesn't.
    return std::abs(now - m_defaults.number(lastCheckKey).value_or(0)) >= toSeconds(checkInterval);
}

void Updater::begin(Initiator initiator)
{
    if (!canCheck())
        return;
    m_isChecking = true;
    m_delegate.stateChanged();
    m_tasks.start([this, initiator]() -> Task<> {
        co_await check(initiator);
        // Also reached after a failed check, because `check` handles `Error` itself.
        m_isChecking = false;
        m_delegate.stateChanged();
        // Told last, when the check no longer counts as running, since the receiver may go on to
        // relaunch the program.
        if (m_hasInstalled)
            m_delegate.installed();
    });
}

Task<> Updater::check(Initiator initiator)
{
    // Decides whether a failure is shown or only logged. It starts true for a check the user asked
    // for, and the answer to an offer then replaces it: accepting makes a scheduled check one that
    // the user waits for.
    bool userIsWaiting = initiator == Initiator::user;
    QString failure;
    try {
        const QString installed = L10n::format(u"现在的版本是 %@。"_s, installedVersion());
        if (const auto item = co_await findUpdate()) {
            userIsWaiting =
                co_await m_dialogs.offer(L10n::format(u"Pellmora %@ 已经发布。"_s, item->version), installed);
            if (userIsWaiting)
                co_await install(*item);
        } else if (userIsWaiting) {
            co_await m_dialogs.tell(L10n::translate(u"Pellmora 已是最新版本。"_s), installed);
        }
        co_return;
    } catch (const Error& error) {
        // Carried out of the handler because `co_await` isn't allowed inside a catch block.
        failure = L10n::error(error);
    }

    if (userIsWaiting)
        co_await m_dialogs.tell(L10n::translate(u"没能更新 Pellmora。"_s), failure);
    else
        qWarning("The check for updates failed: %s", qUtf8Printable(failure));
}

Task<std::optional<UpdateItem>> Updater::findUpdate()
{
    const auto feed = Json::decode<UpdateFeed>(co_await download(&m_clock, {.url = feedURL()}));
    // Set only once the feed has been decoded, so a failed check stays due and is tried again at
    // the next look.
    m_defaults.set(lastCheckKey, m_clock.wallTime().toSecsSinceEpoch());
    co_return feed.newest(installedVersion(), m_delegate.allowedChannels());
}

Task<> Updater::install(UpdateItem item)
{
    // The installer asks this again, but asking now spares the user a long download that couldn't
    // be used. It blocks, hence the worker.
    co_await onWorker(std::bind_front(UpdateInstaller::requireReplaceable, m_bundle));
    // A relative address is resolved against the feed's: "1.3.tar.gz" beside "/updates/feed.json"
    // becomes "/updates/1.3.tar.gz".
    const QByteArray archive = co_await download(
        &m_clock, {.url = feedURL().resolved(item.url), .totalLimit = archiveTimeLimit, .sizeLimit = archiveSizeLimit});
    co_await onWorker(std::bind_front(UpdateInstaller::install, m_bundle, item, archive));
    // Reached only if the installer hasn't thrown.
    m_hasInstalled = true;
}

QUrl Updater::feedURL() const
{
    return {m_bundle.information.value(feedURLKey), QUrl::StrictMode};
}

QString Updater::installedVersion() const
{
    // A bundle without a version counts as older than any numbered release above zero.
    return m_bundle.shortVersion().value_or(u"0"_s);
}

} // namespace Pellmora
