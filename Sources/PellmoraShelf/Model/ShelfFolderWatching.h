#pragma once

#include <PellmoraCore/Shelf/ShelfNotice.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Pellmora {

class ShelfFolderWatcher;
class ShelfHistoryService;

/// The shelf's watchers of the downloads and screenshot folders: built for the settings in force, retried while a
/// folder can't be read or has gone, and handing each new file to the tray's history with a short notice.
class ShelfFolderWatching final {
public:
    /// What the watchers are built for.
    struct Wish {
        /// The shelf runs and its tray is on.
        bool wanted = false;
        bool downloads = false;
        bool screenshots = false;
    };

    struct Parts {
        Clock& clock;
        /// Takes a copy of each new file.
        ShelfHistoryService& history;
    };

    struct Hooks {
        Hook<QString()> downloadsFolder;
        /// Read at every rebuild, so that a moved folder is followed then.
        Hook<QString()> screenshotFolder;
        /// Its answer doesn't matter: a notice turned away leaves the file in the tray all the same.
        Hook<void(const ShelfNotice&)> postNotice;
        /// The sentence that the tray shows for the shelf's last failure. A watcher that starts late takes back only
        /// its own.
        Hook<std::optional<QString>()> lastError;
        Hook<void(std::optional<QString>)> setLastError;
    };

    static constexpr int retryInterval = 30; ///< Clock ticks between retries of watchers that failed to start.

    ShelfFolderWatching(Parts parts, Hooks hooks);
    ~ShelfFolderWatching();
    Q_DISABLE_COPY_MOVE(ShelfFolderWatching)

    /// Rebuilds the watchers when the wish or the screenshot folder changed since the last build.
    void sync(Wish wish);
    /// Stops every watcher; the next `sync` builds afresh.
    void stop();
    /// Tries again to start the watchers that failed to.
    void retry();
    /// One tick of the shelf's clock: retries every 30th tick counted while a watcher waits.
    void tick();

    /// The folders watched now, in the order they were built.
    [[nodiscard]] QStringList watchedFolders() const;
    /// The folders whose watchers wait for a retry.
    [[nodiscard]] QStringList waitingFolders() const;

private:
    struct Waiting {
        std::unique_ptr<ShelfFolderWatcher> watcher;
        QString failure;
    };

    void receive(const QString& path);
    void lose(const QString& folder, const QString& failure);
    Task<> add(QString path);

    Parts m_parts;
    Hooks m_hooks;
    std::vector<std::unique_ptr<ShelfFolderWatcher>> m_watchers;
    std::vector<Waiting> m_waiting;
    QStringList m_signature;
    bool m_wanted = false;
    int m_retryTicks = 0;
    TaskScope m_tasks;
};

} // namespace Pellmora
