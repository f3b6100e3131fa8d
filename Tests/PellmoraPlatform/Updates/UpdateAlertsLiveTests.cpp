#include <PellmoraPlatform/Updates/UpdateDialogs.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

TEST(UpdateAlerts, OnlyTheFirstButtonAcceptsAnOffer)
{
    UpdateAlerts alerts;
    for (const bool accepts : {false, true}) {
        Running offer(alerts.offer("Pellmora 1.1 is available.", "You have version 1.0."));
        ASSERT_TRUE(eventually([] { return QApplication::activeWindow(); }));
        const QWidget* install = qobject_cast<QMessageBox*>(QApplication::activeWindow())->buttons().first();
        if (accepts)
            RealInput::click(install->mapToGlobal(install->rect().center()));
        else
            RealInput::key("Escape");
        EXPECT_EQ(offer.result(), accepts);
    }
}

} // namespace
} // namespace Pellmora::Testing
