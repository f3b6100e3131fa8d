#include <PellmoraPlatform/Scripts/ScriptProcess.h>

#include <QScopeGuard>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>

namespace Pellmora::ScriptProcess {

namespace {

using namespace std::chrono_literals;

constexpr qsizetype outputLimit = 64 * 1024;
constexpr auto pollInterval = 20ms;
/// How long the script's descendants may keep its pipes open after it has ended.
constexpr auto strayGrace = 1s;

void check(int error)
{
    if (error != 0)
        throw std::system_error(error, std::generic_category());
}

/// Keeps counting while the computer sleeps, unlike `std::chrono::steady_clock`.
std::chrono::nanoseconds sinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// A pipe that keeps the first bytes written to it and drops the rest, so that the writer never blocks.
class CapturedStream {
public:
    CapturedStream() { check(pipe2(m_ends.data(), O_CLOEXEC) == 0 ? 0 : errno); }
    ~CapturedStream() { std::ranges::for_each(m_ends, closeEnd); }
    Q_DISABLE_COPY_MOVE(CapturedStream)

    [[nodiscard]] int readEnd() const { return m_ends[0]; }
    [[nodiscard]] int writeEnd() const { return m_ends[1]; }
    [[nodiscard]] bool atEnd() const { return readEnd() < 0; }
    [[nodiscard]] QString text() const { return QString::fromUtf8(m_kept.constData(), m_kept.size()); }

    void closeWriteEnd() { closeEnd(m_ends[1]); }

    void readAvailable()
    {
        std::array<char, 4096> buffer;
        const ssize_t count = read(readEnd(), buffer.data(), buffer.size());
        if (count > 0)
            m_kept.append(buffer.data(), std::min<qsizetype>(count, outputLimit - m_kept.size()));
        else if (count == 0 || errno != EINTR)
            closeEnd(m_ends[0]);
    }

private:
    static void closeEnd(int& end)
    {
        if (end >= 0)
            close(std::exchange(end, -1));
    }

    std::array<int, 2> m_ends{-1, -1};
    QByteArray m_kept;
};

pid_t spawn(const QString& path, const QStringList& arguments, int output, int errorOutput)
{
    posix_spawnattr_t attributes;
    check(posix_spawnattr_init(&attributes));
    const auto releaseAttributes = qScopeGuard([&] { posix_spawnattr_destroy(&attributes); });
    // An ignored or blocked signal would be inherited, and `yes | head` relies on SIGPIPE.
    sigset_t signalSet;
    sigemptyset(&signalSet);
    check(posix_spawnattr_setsigmask(&attributes, &signalSet));
    sigfillset(&signalSet);
    check(posix_spawnattr_setsigdefault(&attributes, &signalSet));
    check(
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));

    posix_spawn_file_actions_t actions;
    check(posix_spawn_file_actions_init(&actions));
    const auto releaseActions = qScopeGuard([&] { posix_spawn_file_actions_destroy(&actions); });
    check(posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO));
    check(posix_spawn_file_actions_adddup2(&actions, errorOutput, STDERR_FILENO));
    check(posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0));
    check(posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1));

    QByteArrayList words{path.toUtf8()};
    for (const QString& argument : arguments)
        words.append(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    check(posix_spawn(&child, argv.front(), &actions, &attributes, argv.data(), environ));
    return child;
}

/// A started script. The child is reaped last of all: until then its id, which names the group, can't be reused, so a
/// late kill never hits a stranger.
class RunningScript {
public:
    RunningScript(const QString& path, const QStringList& arguments)
        : m_child(spawn(path, arguments, m_output.writeEnd(), m_errorOutput.writeEnd()))
    {
        m_output.closeWriteEnd();
        m_errorOutput.closeWriteEnd();
    }

    ~RunningScript()
    {
        while (waitpid(m_child, nullptr, 0) < 0 && errno == EINTR) {}
    }

    Q_DISABLE_COPY_MOVE(RunningScript)

    ScriptOutcome finish(std::chrono::nanoseconds timeout, std::stop_token stop)
    {
        const std::stop_callback killOnStop(stop, [this] { killGroup(); });

        const bool timedOut = !drainUntil(timeout, [this] { return hasEnded(); });
        if (timedOut)
            killGroup();

        // Whoever stops the run is not kept waiting for strays.
        const auto isDrained = [&] { return stop.stop_requested() || (m_output.atEnd() && m_errorOutput.atEnd()); };
        if (!drainUntil(strayGrace, isDrained)) {
            killGroup();
            drainUntil(strayGrace, isDrained);
        }
        return {
            .output = m_output.text(), .errorOutput = m_errorOutput.text(), .status = m_status, .timedOut = timedOut};
    }

private:
    void killGroup() const { kill(-m_child, SIGKILL); }

    bool hasEnded()
    {
        siginfo_t end{};
        if (waitid(P_PID, static_cast<id_t>(m_child), &end, WEXITED | WNOHANG | WNOWAIT) < 0)
            return errno != EINTR;
        if (end.si_code == CLD_EXITED)
            m_status = end.si_status;
        return end.si_pid != 0;
    }

    /// Reads both pipes until `isDone`. False when `limit` passed first.
    bool drainUntil(std::chrono::nanoseconds limit, std::predicate auto isDone)
    {
        const auto start = sinceBoot();
        while (!isDone()) {
            if (sinceBoot() - start >= limit)
                return false;
            std::array pipes{pollfd{m_output.readEnd(), POLLIN, 0}, pollfd{m_errorOutput.readEnd(), POLLIN, 0}};
            poll(pipes.data(), pipes.size(), pollInterval.count());
            if (pipes[0].revents != 0)
                m_output.readAvailable();
            if (pipes[1].revents != 0)
                m_errorOutput.readAvailable();
        }
        return true;
    }

    CapturedStream m_output;
    CapturedStream m_errorOutput;
    pid_t m_child;
    std::optional<int> m_status;
};

} // namespace

ScriptOutcome run(const QString& path, const QStringList& arguments, std::chrono::nanoseconds timeout,
                  std::stop_token stop)
{
    try {
        return RunningScript(path, arguments).finish(timeout, std::move(stop));
    } catch (const std::system_error& error) {
        return {.failure = QString::fromStdString(error.code().message())};
    }
}

} // namespace Pellmora::ScriptProcess
