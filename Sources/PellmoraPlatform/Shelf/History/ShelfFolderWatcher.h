#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>

#include <QSocketNotifier>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace Pellmora {

/// Reports the files that appear in one folder once they are whole. It watches only the folder's entries, so a file
/// counts as whole when its size holds still between two scans a settling delay apart; the names present when watching
/// begins are never reported. Everything happens on the main thread.
class ShelfFolderWatcher final {
public:
    struct Options {
        QString folder;
        Duration settleDelay = 1s;
        /// A new name that stays empty for this many scans is given up. One that keeps growing is waited for.
        int maximumEmptyScans = 30;
    };

    struct Hooks {
        /// Whether a whole new file, by its path, is wanted.
        Hook<bool(const QString& path)> accepts;
        /// Called for each whole new file that is wanted, never from inside `start()`.
        Hook<void(const QString& path)> onFile;
        /// The folder was removed, renamed or unmounted, and the watcher has stopped; `start()` may take it up again
        /// once it is back.
        Hook<void()> onLost;
    };

    ShelfFolderWatcher(Options options, Clock& clock, Hooks hooks);
    ~ShelfFolderWatcher();
    Q_DISABLE_COPY_MOVE(ShelfFolderWatcher)

    /// True when already started. Otherwise watches the folder and lists it; false, with nothing kept open, when either
    /// fails.
    bool start();
    void stop();

    [[nodiscard]] bool isStarted() const { return m_notifier != nullptr; }
    [[nodiscard]] const QString& folder() const { return m_options.folder; }

private:
    /// A new name, until it is taken or given up.
    struct Pending {
        std::int64_t size = 0;
        /// None until it is first looked at.
        std::optional<Instant> seenAt{};
        int scans = 0;
    };

    void readEvents();
    void relist();
    void scan();
    void scheduleScan();
    void close();

    Options m_options;
    Clock& m_clock;
    Hooks m_hooks;
    int m_descriptor = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::set<QString> m_known;
    std::map<QString, Pending> m_pending;
    Clock::Alarm m_rescan;
    /// Lets a scan notice that a hook stopped or destroyed the watcher.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace Pellmora
