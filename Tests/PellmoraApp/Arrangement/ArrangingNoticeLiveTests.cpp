/*
 * Shows the arranging notice on a real desktop and turns it off with a real mouse click. The
 * pointer is first moved onto the notice, which brings up the box to disable it, and the click
 * then has to pass through the window system to reach the callback.
 */
#include <PellmoraApp/Arrangement/ArrangingNotice.h>
#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>
#include <PellmoraViews/ViewEngine.h>
#include <PellmoraViews/ViewPanel.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/LiveDesktop.h>
#include <Support/Live/ScreenPixels.h>
#include <Support/Views/ViewDriver.h>

#include <QWindow>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

TEST(ArrangingNoticeOnScreen, IsTurnedOffByARealClick)
{
    LiveDesktop live;
    InterfaceLanguageCenter languages;
    ViewEngine views(live.facilities().theme, languages);
    ArrangingNotice notice(live.clock, live.facilities().screens, views);
    bool disabled = false;
    notice.show([&] { disabled = true; });

    const ViewDriver view(*notice.panel());
    view.moveTo(view.pointIn(u"arrangingNotice"_s));
    const QPointF box = view.pointIn(u"arrangingNotice.disable"_s);
    const QWindow& window = notice.panel()->window();
    // Until the window has grown, the box lies below its edge and a click there would miss it.
    ASSERT_TRUE(eventually([&] { return window.height() > box.y(); })) << "the panel grows to hold the box";
    // The box is measured within the window, while a real click needs a position on the screen.
    RealInput::click(window.position() + box);

    EXPECT_TRUE(eventually([&] { return disabled; }));
    EXPECT_EQ(notice.panel(), nullptr);
}

} // namespace
} // namespace Pellmora::Testing
