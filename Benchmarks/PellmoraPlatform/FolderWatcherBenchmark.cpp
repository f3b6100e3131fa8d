// One new file in a downloads folder that already holds many, from its arrival to its report, and the look again that
// its going causes.

#include <PellmoraPlatform/Shelf/History/ShelfFolderWatcher.h>
#include <Support/Foundation/ManualClock.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace Pellmora {
namespace {

using namespace Testing;

void write(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("contents");
}

void newFileInAFullFolder(benchmark::State& state)
{
    const QTemporaryDir folder;
    for (int entry = 0; entry < state.range(0); ++entry)
        write(folder.filePath(QString::number(entry) + u".pdf"_s));
    ManualClock clock;
    int reported = 0;
    ShelfFolderWatcher watcher{{.folder = folder.path()},
                               clock,
                               {.accepts = [](const QString&) { return true; },
                                .onFile = [&](const QString&) { ++reported; },
                                .onLost = [&] { state.SkipWithError("The folder went."); }}};
    if (!watcher.start())
        state.SkipWithError("The folder can't be watched.");
    const QString path = folder.filePath(u"new.pdf"_s);
    for (auto _ : state) {
        write(path);
        // The entry's event, a first look, and the look a settling delay later that reports it.
        while (clock.pendingAlarms() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        clock.advance(1s);
        QFile::remove(path);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (reported != state.iterations())
        state.SkipWithError("A file went unreported.");
}

BENCHMARK(newFileInAFullFolder)->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Pellmora

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
