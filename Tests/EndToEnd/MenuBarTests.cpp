#include <Support/Foundation/Await.h>
#include <Support/Live/ChildProcess.h>

#include <QWidget>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

TEST(MenuBar, MaximisedWindowsStayBelowIt)
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.showMaximized();
    {
        const auto pellmora = startPellmora();
        EXPECT_TRUE(eventually([&] { return window.geometry() == QRect(0, 28, 1440, 872); }));
    }
    EXPECT_TRUE(eventually([&] { return window.geometry() == QRect(0, 0, 1440, 900); }));
}

TEST(MenuBar, WithoutADisplayOrABusTheProgramSaysSoInOneLine)
{
    const std::tuple<QString, QString, QString> cases[] = {
        {u"DISPLAY"_s, u""_s, u"X display"_s},
        {u"DISPLAY"_s, u"unix:50000"_s, u"X display"_s},
        {u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/nonexistent"_s, u"session bus"_s},
    };
    for (const auto& [variable, value, complaint] : cases) {
        const auto pellmora = startPellmora({}, {{variable, value}});
        EXPECT_GT(pellmora->waitForExit(), 0);
        const QString output = pellmora->output();
        EXPECT_TRUE(output.contains(complaint) && output.count(u'\n') == 1) << qPrintable(output);
    }
}

} // namespace
} // namespace Pellmora
