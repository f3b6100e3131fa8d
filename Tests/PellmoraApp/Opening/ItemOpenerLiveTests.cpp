/*
 * Opens a hidden tray item of a separate sample program on the real desktop and follows it out of
 * hiding, through its menu and back. The setup has a fixed order: discovery, boundaries, a settled
 * launch, the move into hiding, then the collapse. The work runs in real time, so each stage is
 * awaited before the next one starts.
 */
#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Arrangement/MenuBarStartup.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/LiveServices.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/SampleTray.h>

#include <QApplication>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

TEST(ItemOpener, ARealProgramsHiddenItemShowsItsMenuAndHidesAgainAfterIt)
{
    const LiveServices services;
    SampleTray weather(0);
    AppModel model(services.dependencies());
    const auto isAtRest = [&] { return !model.admission().operationRunning() && !model.discovery().busy(); };
    const auto weatherItem = [&] {
        for (const DiscoveredItem& item : model.discovery().displayItems()) {
            if (item.processID == weather.processID())
                return item;
        }
        // A default item stands for "not found yet", so the polling below can go on until
        // discovery lists the program.
        return DiscoveredItem{};
    };
    // An item without a frame counts as off the screen, because the left edge of an empty
    // rectangle is 0 and only a positive one passes.
    const auto isOnScreen = [&] { return model.mirror().frame(weatherItem()).value_or(QRectF()).left() > 0; };

    // With a duration of 0, the open menu is what keeps the item out, so it can go back soon after
    // Escape.
    ASSERT_TRUE(model.setPreference(u"advanced.temporaryShowDuration", 0));
    model.discovery().setSessionAvailable(true);
    model.discovery().refreshCapabilities();
    model.startup().createBoundariesIfNeeded();
    ASSERT_TRUE(eventually([&] {
        model.discovery().refreshIfStale(500ms);
        return isAtRest() && isOnScreen() && !model.arrangement().launchArrangePending() && model.mirror().boundaries();
    }));
    const QUuid id = weatherItem().id;
    const auto hide = [&] {
        return model.relocation().relocate(id, DropAnchors::AlwaysBoundary{}, RelocationSide::left);
    };
    // A relocation can be turned down, so it is requested again until one is accepted.
    ASSERT_TRUE(eventually(hide)) << model.errorMessage().value_or(QString()).toStdString();
    ASSERT_TRUE(eventually(isAtRest));
    model.sections().request(SectionCommand::collapse);
    ASSERT_TRUE(eventually([&] { return isAtRest() && !isOnScreen(); }));

    RealInput::moveTo({300, 600});
    model.itemOpener().openItem(id, MouseButton::right);
    ASSERT_TRUE(weather.waitForOutput(u"opened menu"_s));
    ASSERT_TRUE(eventually([&] { return isAtRest() && isOnScreen() && !model.temporaryShows().entries().isEmpty(); }));
    EXPECT_TRUE(model.temporaryShows().entries().first().popup);

    // Escape is sent only when a popup is active, since an earlier key press would have nothing to
    // close.
    ASSERT_TRUE(eventually([] { return QApplication::activePopupWidget() != nullptr; }));
    RealInput::key(u"Escape"_s);
    EXPECT_TRUE(eventually([&] { return model.temporaryShows().entries().isEmpty() && !isOnScreen(); }));
    EXPECT_EQ(model.errorMessage(), std::nullopt);
}

} // namespace
} // namespace Pellmora::Testing
