// How long a window takes from a cold engine to its first frame, and what it then costs. Needs a display:
// Scripts/desktop build/release/benchmarks/ViewBenchmark

#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Paths.h>
#include <Support/Views/ViewStage.h>

#include <QEventLoop>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace Pellmora {
namespace {

double privateMebibytes()
{
    QFile status(u"/proc/self/status"_s);
    status.open(QIODevice::ReadOnly);
    const QString text = QString::fromLatin1(status.readAll());
    return text.section(u"RssAnon:"_s, 1).section(u"kB"_s, 0, 0).toDouble() / 1024;
}

void firstFrame(benchmark::State& state, const QString& sample)
{
    const View view{Testing::sourcePath(u"Tests/PellmoraViews/Design/%1.qml"_s.arg(sample))};
    Testing::ViewStage stage;
    std::optional<ViewWindow> window;
    state.counters["MiB before"] = privateMebibytes();
    for (auto _ : state) {
        window.emplace(stage.engine, view, ViewWindowOptions{.size = {640, 680}});
        QEventLoop loop;
        QObject::connect(window->root().window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        window->present();
        loop.exec();
    }
    state.counters["MiB after"] = privateMebibytes();
}

// Once each: only the first in a process is cold.
BENCHMARK_CAPTURE(firstFrame, page, u"PageSample"_s)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrame, controls, u"ControlsSample"_s)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Pellmora
