#include <PellmoraPlatform/Shelf/History/ShelfFolderWatcher.h>

#include <PellmoraCore/Shelf/History/ShelfFolderRules.h>

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <vector>

namespace Pellmora {
namespace {

/// Entries only: a file being written makes no event, which is why a new file is scanned until it holds still. The
/// folder's own going is told as well.
constexpr std::uint32_t entryEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

/// The names in the folder, or nothing when it can't be listed.
std::optional<std::vector<QString>> entriesOf(const QString& folder)
{
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return std::nullopt;
    std::vector<QString> names;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(QFile::decodeName(entry->d_name));
    }
    ::closedir(directory);
    return names;
}

/// What a name in the folder stands for, without following a link.
struct Entry {
    bool exists = false;
    bool isFile = false;
    std::int64_t size = 0;
};

Entry entryAt(const QString& path)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {.exists = true, .isFile = S_ISREG(status.st_mode), .size = status.st_size};
}

} // namespace

ShelfFolderWatcher::ShelfFolderWatcher(Options options, Clock& clock, Hooks hooks)
    : m_options(std::move(options))
    , m_clock(clock)
    , m_hooks(std::move(hooks))
{
}

ShelfFolderWatcher::~ShelfFolderWatcher()
{
    close();
}

bool ShelfFolderWatcher::start()
{
    if (isStarted())
        return true;
    const int descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor < 0)
        return false;
    if (::inotify_add_watch(descriptor, QFile::encodeName(m_options.folder).constData(), entryEvents) < 0) {
        ::close(descriptor);
        return false;
    }
    const auto entries = entriesOf(m_options.folder);
    if (!entries) {
        ::close(descriptor);
        return false;
    }
    m_known = {entries->begin(), entries->end()};
    m_pending.clear();
    m_descriptor = descriptor;
    m_notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    return true;
}

void ShelfFolderWatcher::stop()
{
    close();
    m_known.clear();
    m_pending.clear();
}

void ShelfFolderWatcher::close()
{
    m_rescan.reset();
    m_notifier.reset();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

void ShelfFolderWatcher::readEvents()
{
    // The events name what came and went, so a look costs as much as the new names, however full the folder is. Only
    // when the kernel dropped events is the folder listed again.
    bool overflowed = false;
    bool lost = false;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (ssize_t length = 0; (length = ::read(m_descriptor, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t offset = 0; offset + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            overflowed = overflowed || (event->mask & IN_Q_OVERFLOW) != 0;
            lost = lost || (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) != 0;
            if (event->len > 0) {
                const QString name = QFile::decodeName(event->name);
                // A name that went and came back before this turn of the loop is new all the same.
                m_known.erase(name);
                if (event->mask & (IN_CREATE | IN_MOVED_TO))
                    m_pending.insert_or_assign(name, Pending{});
                else
                    m_pending.erase(name);
            }
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    // A moved folder is watched under a name that is no longer the one asked for.
    if (lost) {
        stop();
        m_hooks.onLost();
        return;
    }
    if (overflowed)
        relist();
    scan();
}

void ShelfFolderWatcher::relist()
{
    const auto entries = entriesOf(m_options.folder);
    if (!entries)
        return;
    const std::set<QString> present(entries->begin(), entries->end());
    std::erase_if(m_known, [&](const QString& name) { return !present.contains(name); });
    std::erase_if(m_pending, [&](const auto& entry) { return !present.contains(entry.first); });
    for (const QString& name : present) {
        if (!m_known.contains(name))
            m_pending.try_emplace(name);
    }
}

void ShelfFolderWatcher::scan()
{
    const Instant now = m_clock.now();
    std::vector<QString> whole;
    for (auto next = m_pending.begin(); next != m_pending.end();) {
        const auto current = next++;
        const auto& [name, pending] = *current;
        const QString path = m_options.folder + u'/' + name;
        const Entry entry = entryAt(path);
        // A name that is gone leaves its event behind; a folder or a link is never taken.
        if (!entry.exists || !entry.isFile) {
            if (entry.exists)
                m_known.insert(name);
            m_pending.erase(current);
            continue;
        }
        if (!pending.seenAt) {
            current->second = {.size = entry.size, .seenAt = now};
            continue;
        }
        // Two looks at the same size count only when the settling delay lies between them.
        if (now - *pending.seenAt < m_options.settleDelay)
            continue;
        const bool isEmpty = entry.size == 0;
        if (!isEmpty && entry.size == pending.size) {
            if (entry.size <= ShelfFolderRules::maximumBytes)
                whole.push_back(path);
        } else if (!isEmpty || pending.scans + 1 < m_options.maximumEmptyScans) {
            // A file that is still being written is waited for however long that takes.
            current->second = {.size = entry.size, .seenAt = now, .scans = pending.scans + (isEmpty ? 1 : 0)};
            continue;
        }
        m_known.insert(name);
        m_pending.erase(current);
    }
    if (!m_pending.empty())
        scheduleScan();
    else
        m_rescan.reset();

    const std::weak_ptr<int> life = m_life;
    for (const QString& path : whole) {
        if (life.expired() || !isStarted())
            return;
        if (m_hooks.accepts(path))
            m_hooks.onFile(path);
    }
}

void ShelfFolderWatcher::scheduleScan()
{
    if (!isStarted() || m_rescan)
        return;
    m_rescan = m_clock.schedule(m_clock.now() + m_options.settleDelay, [this] {
        m_rescan.reset();
        scan();
    });
}

} // namespace Pellmora
