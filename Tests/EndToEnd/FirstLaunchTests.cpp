#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Feedback/CrashReports.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>
#include <Support/Platform/RunningPellmora.h>

#include <QDir>
#include <QJsonDocument>

#include <csignal>

namespace Pellmora {
namespace {

using namespace Testing;

QString activeWindowTitle()
{
    ChildProcess query(u"xdotool"_s, {u"getactivewindow"_s, u"getwindowname"_s});
    query.waitForExit();
    return query.output().trimmed();
}

/// Whether the program's last read of the bar found that many items.
bool hasObserved(qint64 count)
{
    const QDir folder = QFileInfo(RunningPellmora::configurationPath()).dir();
    const QByteArray report = Files::read(folder.filePath(u"probe-report.json"_s)).value_or(QByteArray());
    return QJsonDocument::fromJson(report)[u"observedItems"].toInteger() >= count;
}

TEST(FirstLaunch, GoesThroughTheAssistantImportsTheBarAndLandsInTheLayoutEditor)
{
    RunningPellmora program;
    for (int number = 0; number < 3; ++number)
        program.addSample(number, std::nullopt);
    program.relaunch();
    ASSERT_TRUE(eventually([] { return RunningPellmora::shown().size() == 3; }));
    ASSERT_TRUE(eventually([] { return activeWindowTitle() == "Welcome to Pellmora"; }));
    ASSERT_TRUE(eventually([] { return hasObserved(4); })) << "The samples and the clock";
    const RunningPellmora::Samples order = RunningPellmora::shown();

    // The last step is refused while the program is busy with the bar, so press until it is taken.
    ASSERT_TRUE(eventually([] {
        RealInput::key(u"Return"_s);
        return RunningPellmora::stored().preferences.onboardingCompleted;
    }));
    EXPECT_TRUE(eventually([] { return activeWindowTitle() == "Pellmora"; }));
    EXPECT_EQ(RunningPellmora::storedIn(ItemRegion::visible), order);
    EXPECT_EQ(RunningPellmora::shown(), order);

    // The layout page is in front, and the first item that is dragged a strip down leaves the bar.
    const QRect rightOfSidebar(720, 100, 720, 700);
    constexpr QPoint stripPitch(0, 93);
    const auto tile = [&] { return RunningPellmora::place(order.front(), rightOfSidebar); };
    ASSERT_TRUE(eventually([&] { return tile().has_value(); }));
    EXPECT_TRUE(eventually(
        [&] {
            // Refused while the program is busy with the bar, with a banner that moves the strips down.
            if (const auto from = tile())
                RealInput::drag(*from, *from + stripPitch);
            return eventually([] { return RunningPellmora::storedIn(ItemRegion::hidden).size() == 1; }, 10s);
        },
        60s));
    EXPECT_TRUE(RunningPellmora::comesToShow({order[1], order[2]}));
}

TEST(FirstLaunch, ACrashLeavesAReportAndStillEndsTheProgram)
{
    Files::remove(RunningPellmora::configurationPath());
    const auto program = startPellmora();
    ASSERT_TRUE(eventually([] { return activeWindowTitle() == "Welcome to Pellmora"; }));
    program->sendSignal(SIGSEGV);
    EXPECT_NE(program->waitForExit(), 0);
    EXPECT_FALSE(program->isRunning());

    const QString report = CrashReports::read(CrashReports::latest(QDateTime::fromSecsSinceEpoch(0)).value());
    EXPECT_TRUE(report.contains(u"Signal: SIGSEGV\n") && report.contains(u"bin/pellmora(")) << qPrintable(report);
}

} // namespace
} // namespace Pellmora
