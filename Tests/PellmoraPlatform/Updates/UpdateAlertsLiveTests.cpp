/*
 * Checks with real key presses that Return answers an update offer with true and Escape with
 * false. The key is sent once a window is active, because it goes to whatever has the focus.
 */
#include <PellmoraPlatform/Updates/UpdateDialogs.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>

#include <QApplication>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

TEST(UpdateAlerts, ReturnAcceptsAnOfferAndEscapeDeclinesIt)
{
    UpdateAlerts alerts;
    for (const bool accepts : {false, true}) {
        Running offer(alerts.offer("Pellmora 1.1 is available.", "You have version 1.0."));
        ASSERT_TRUE(eventually([] { return QApplication::activeWindow(); }));
        RealInput::key(accepts ? "Return" : "Escape");
        EXPECT_EQ(offer.result(), accepts);
    }
}

} // namespace
} // namespace Pellmora::Testing
