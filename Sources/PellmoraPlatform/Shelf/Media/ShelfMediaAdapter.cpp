/*
 * Runs the now-playing program in two ways: as a lasting stream whose output is parsed into
 * frames, and as single commands with a time limit. For the stream, `start()` launches the process
 * and a task that takes chunks from `nextOutput()`, parses them on a worker and calls the hooks.
 * `m_process` is the mark of a running stream: `start()` refuses while it is set, and both
 * `stop()` and the program's own end clear it.
 */
#include <PellmoraPlatform/Shelf/Media/ShelfMediaAdapter.h>

#include <PellmoraFoundation/Tasks/Latch.h>
#include <PellmoraFoundation/Tasks/Worker.h>
#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Scripts/ScriptRunner.h>

#include <QFileInfo>
#include <QProcess>

namespace Pellmora {
namespace {

constexpr auto commandLimit = 10s;

} // namespace

ShelfMediaAdapterPaths ShelfMediaAdapterPaths::bundled(const Bundle& bundle)
{
    return {bundle.path + "/bin/PellmoraNowPlaying"_L1};
}

bool ShelfMediaAdapterPaths::isAvailable() const
{
    return QFileInfo(executable).isExecutable();
}

ShelfMediaAdapterProcess::ShelfMediaAdapterProcess() = default;

ShelfMediaAdapterProcess::~ShelfMediaAdapterProcess()
{
    stop();
}

bool ShelfMediaAdapterProcess::start(const ShelfMediaAdapterPaths& paths, Callbacks callbacks)
{
    if (m_process)
        return false;

    auto process = std::make_unique<QProcess>();
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(paths.executable, {u"stream"_s, u"--debounce=125"_s, u"--micros"_s}, QIODevice::ReadOnly);
    // The process becomes a member only once it runs, so a failed launch leaves nothing to stop
    // and `start()` can be tried again.
    if (!process->waitForStarted())
        return false;

    m_process = std::move(process);
    m_reading = m_tasks.start(readLines(std::move(callbacks)));
    return true;
}

void ShelfMediaAdapterProcess::stop()
{
    // Cancelled before the kill, so that the end of the process isn't reported through `onExit`.
    m_reading.cancel();
    // The adapter has nothing to save, and only a killed process is sure to be gone at once.
    if (const auto process = std::move(m_process)) {
        process->kill();
        process->waitForFinished();
    }
}

Task<> ShelfMediaAdapterProcess::readLines(Callbacks callbacks)
{
    // One parser serves the whole stream, since a chunk may end in the middle of a line. Sharing
    // it keeps it alive for a worker that is still parsing when this task goes away.
    const auto parser = std::make_shared<ShelfMediaAdapterParser>();
    for (bool hasEnded = false; !hasEnded;) {
        const QByteArray output = co_await nextOutput();
        // Output left over when the process ends arrives as a chunk of its own first; the empty
        // one after it ends the loop.
        hasEnded = output.isEmpty();
        // The last line may lack its line feed.
        const auto frames =
            co_await onWorker([parser, bytes = hasEnded ? "\n"_ba : output] { return parser->read(bytes); });
        for (const auto& frame : frames) {
            // A hook may have called `stop()`, after which the rest of the chunk must not be
            // reported.
            ThisTask::throwIfCancelled();
            if (frame)
                callbacks.onFrame(*frame);
            else
                callbacks.onInvalidFrame();
        }
    }
    ThisTask::throwIfCancelled();
    // The member is emptied before the hook runs, so a `start()` from inside it isn't refused; the
    // process object itself lasts until the hook returns.
    callbacks.onExit(std::exchange(m_process, nullptr)->exitCode());
}

/// Empty once the process has ended.
Task<QByteArray> ShelfMediaAdapterProcess::nextOutput()
{
    ThisTask::throwIfCancelled();
    while (m_process->bytesAvailable() == 0 && m_process->state() != QProcess::NotRunning) {
        // Nothing suspends between the check above and the connections, so no signal is missed.
        // The local receiver drops both connections at the end of each turn.
        const Latch news;
        const QObject receiver;
        QObject::connect(m_process.get(), &QProcess::readyRead, &receiver, [news] { news.open(); });
        QObject::connect(m_process.get(), &QProcess::finished, &receiver, [news] { news.open(); });
        co_await news.wait();
    }
    co_return m_process->readAll();
}

Task<bool> ShelfMediaCommandExecutor::run(ShelfMediaAdapterPaths paths, QStringList arguments)
{
    // A cancelled command that is still winding down doesn't block the next one.
    if (m_command.isRunning() && !m_command.isCancelled())
        co_return false;

    // Stays false when the command is cancelled or throws, because only a completed run writes to
    // it.
    const auto succeeded = std::make_shared<bool>(false);
    m_command = m_tasks.start([=]() -> Task<> {
        const ScriptOutcome outcome = co_await ScriptRunner::runTool(paths.executable, arguments, commandLimit);
        ThisTask::throwIfCancelled();
        *succeeded = outcome.status == 0;
    });
    co_await m_command.finished();
    co_return *succeeded;
}

} // namespace Pellmora
