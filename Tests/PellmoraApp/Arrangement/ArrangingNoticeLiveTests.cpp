#include <PellmoraApp/Arrangement/ArrangingNotice.h>
#include <PellmoraApp/Views/ViewEngine.h>
#include <PellmoraApp/Views/ViewPanel.h>
#include <PellmoraCore/Localization/InterfaceLanguageCenter.h>
#include <Support/App/Views/ViewDriver.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/LiveDesktop.h>
#include <Support/Live/ScreenPixels.h>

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
    const int margin = notice.panel()->margin();
    RealInput::click(notice.panel()->frame().topLeft() - QPoint(margin, margin) + box);

    EXPECT_TRUE(eventually([&] { return disabled; }));
    EXPECT_EQ(notice.panel(), nullptr);
}

} // namespace
} // namespace Pellmora::Testing
