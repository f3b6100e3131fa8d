/*
 * Turns a wish into a set of folder watchers and keeps each one in one of two lists: running or
 * waiting for a retry. `sync` builds them, a failed start or `lose` puts one in the waiting list,
 * and `tick` brings it back through `retry`. A file that a running watcher accepts goes through
 * `receive` to a task that adds it to the history and posts a notice. The sentence for each
 * failure travels with its watcher, so that a late start can withdraw that sentence and no other.
 */
#include <PellmoraShelf/Model/ShelfFolderWatching.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Shelf/History/ShelfFolderRules.h>
#include <PellmoraPlatform/Shelf/History/ShelfFolderWatcher.h>
#include <PellmoraShelf/Services/ShelfHistoryService.h>

#include <QFileInfo>

namespace Pellmora {
namespace {

QString nameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

ShelfFolderWatching::ShelfFolderWatching(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
{
}

ShelfFolderWatching::~ShelfFolderWatching() = default;

void ShelfFolderWatching::sync(Wish wish)
{
    const QString screenshots = wish.screenshots ? m_hooks.screenshotFolder() : QString();
    // The signature holds everything a rebuild depends on, so a repeated `sync` with equal values
    // leaves running watchers alone.
    const QStringList signature{wish.wanted ? u"true"_s : u"false"_s, wish.downloads ? u"true"_s : u"false"_s,
                                screenshots};
    if (signature == m_signature)
        return;
    // Must come before the signature is stored, because `stop` clears it along with the lists.
    stop();
    m_signature = signature;
    m_wanted = wish.wanted;
    if (!wish.wanted)
        return;

    struct Candidate {
        QString folder;
        std::function<bool(const QString&)> accepts;
        QString failure;
    };
    std::vector<Candidate> candidates;
    if (wish.downloads)
        candidates.push_back({m_hooks.downloadsFolder(),
                              [](const QString& path) { return ShelfFolderRules::isCandidate(nameOf(path)); },
                              L10n::translate(u"没能读取“下载”文件夹，请确认它存在，并且 Pellmora 有权读取。"_s)});
    if (wish.screenshots)
        // Files here carry no mark of being a capture, so their names decide.
        candidates.push_back({screenshots,
                              [](const QString& path) { return ShelfFolderRules::isScreenshot(nameOf(path), false); },
                              L10n::translate(u"没能读取截图保存的文件夹，请确认它存在，并且 Pellmora 有权读取。"_s)});

    for (auto& candidate : candidates) {
        // The closures keep their own copies of the folder and the sentence, since the candidates
        // are gone once `sync` returns.
        auto watcher = std::make_unique<ShelfFolderWatcher>(
            ShelfFolderWatcher::Options{.folder = candidate.folder, .settleDelay = 1s, .maximumEmptyScans = 30},
            m_parts.clock,
            ShelfFolderWatcher::Hooks{
                .accepts = std::move(candidate.accepts),
                .onFile = [this](const QString& path) { receive(path); },
                .onLost = [this, folder = candidate.folder, failure = candidate.failure] { lose(folder, failure); }});
        if (watcher->start()) {
            m_watchers.push_back(std::move(watcher));
        } else {
            // If both folders fail, the screenshot sentence stays on show, as its candidate comes
            // last.
            m_hooks.setLastError(candidate.failure);
            m_waiting.push_back({std::move(watcher), candidate.failure});
        }
    }
}

void ShelfFolderWatching::stop()
{
    for (const auto& watcher : m_watchers)
        watcher->stop();
    m_watchers.clear();
    m_waiting.clear();
    m_retryTicks = 0;
    m_signature.clear();
    m_wanted = false;
}

void ShelfFolderWatching::retry()
{
    bool clearsError = false;
    bool anyStarted = false;
    const std::optional<QString> error = m_hooks.lastError();
    // A watcher that starts moves to the running list and leaves this one; the others stay for the
    // next round.
    std::erase_if(m_waiting, [&](Waiting& waiting) {
        if (!waiting.watcher->start())
            return false;
        anyStarted = true;
        clearsError = clearsError || waiting.failure == error;
        m_watchers.push_back(std::move(waiting.watcher));
        return true;
    });
    if (!anyStarted || !clearsError)
        return;
    // Say both folders wait and the screenshot sentence shows. If screenshots start, the downloads
    // sentence takes its place; if downloads start instead, nothing changes here.
    m_hooks.setLastError(m_waiting.empty() ? std::nullopt : std::optional(m_waiting.front().failure));
}

void ShelfFolderWatching::lose(const QString& folder, const QString& failure)
{
    // Downloads and screenshots may name the same folder, so the check for a stopped watcher
    // leaves out one that still runs.
    const auto lost = std::ranges::find_if(
        m_watchers, [&](const auto& watcher) { return watcher->folder() == folder && !watcher->isStarted(); });
    if (lost == m_watchers.end())
        return;
    // It waits for its folder to come back, as one that never started does.
    m_waiting.push_back({std::move(*lost), failure});
    // This erases the emptied slot, not the watcher. The watcher has to live on, as its own
    // callback is running and holds the `failure` read next.
    m_watchers.erase(lost);
    m_hooks.setLastError(failure);
}

void ShelfFolderWatching::tick()
{
    if (m_waiting.empty())
        return;
    // The count goes on from where it stood: a watcher that starts waiting at 25 gets its first
    // retry after 5 ticks.
    if (++m_retryTicks % retryInterval == 0)
        retry();
}

QStringList ShelfFolderWatching::watchedFolders() const
{
    QStringList folders;
    for (const auto& watcher : m_watchers)
        folders.append(watcher->folder());
    return folders;
}

QStringList ShelfFolderWatching::waitingFolders() const
{
    QStringList folders;
    for (const auto& waiting : m_waiting)
        folders.append(waiting.watcher->folder());
    return folders;
}

void ShelfFolderWatching::receive(const QString& path)
{
    if (m_wanted)
        m_tasks.start(add(path));
}

// Takes the path by value, because the coroutine can outlive the reference that `receive` was
// given.
Task<> ShelfFolderWatching::add(QString path)
{
    const auto added = co_await m_parts.history.addFile(QUrl::fromLocalFile(path));
    if (!added) {
        m_hooks.setLastError(added.error());
        co_return;
    }
    if (const auto notice =
            ShelfNotice::make(L10n::format(u"已放进托盘：%@"_s, nameOf(path)), u"tray.and.arrow.down.fill"_s, 3))
        m_hooks.postNotice(*notice);
}

} // namespace Pellmora
