/*
 * Checks triggers that show single items while an application runs, without a preset. The fixture
 * gives the trigger its items, starts from a|bc|d and opens the application, after which the tests
 * wait for the bar to change or to stay. The saved layout is never rewritten by such a show.
 */
#include <PellmoraApp/Arrangement/Arrangement.h>
#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <Support/App/PresetScene.h>

namespace Pellmora {
namespace {

using namespace Testing;

struct ShowingTrigger : PresetScene {
    void startShowing(QStringView letters)
    {
        // The trigger is filled before start, which hands the configuration to the model. The
        // order of the letters becomes the order in view.
        Trigger& trigger = addTrigger(u"chess"_s);
        for (const QChar letter : letters)
            trigger.items.push_back(item(letter));
        start(u"a|bc|d");
        openApplication(u"chess"_s);
    }
};

TEST_F(ShowingTrigger, HoldsItsItemsInViewUntilItStops)
{
    startShowing(u"bad");
    ASSERT_TRUE(comesTo(u"|c|bad"));
    // Only a and b are held, because d was visible already.
    EXPECT_EQ(model().temporaryShows().heldIDs(), (QList{runtimeID(u'a'), runtimeID(u'b')}));

    // Arranging the bar anew must not send the held items back, and the layout still counts as
    // arranged with them in view.
    model().arrangement().arrangeMenuBar(false);
    EXPECT_TRUE(staysAt(u"|c|bad"));
    EXPECT_TRUE(model().arrangement().layoutArranged());

    quitApplication(u"chess"_s);
    EXPECT_TRUE(comesTo(u"a|bc|d"));
    EXPECT_EQ(stored(), u"a|bc|d");
    EXPECT_EQ(model().errorMessage(), std::nullopt);
}

TEST_F(ShowingTrigger, WaitsUntilTheUserLetsGo)
{
    startShowing(u"b");
    // While a mouse button is down the move is put off, not dropped: it follows once the button is
    // released.
    rig.bar.desktop.input.heldButtons = MouseButton::left;
    EXPECT_TRUE(staysAt(u"a|bc|d"));
    rig.bar.desktop.input.heldButtons = {};
    EXPECT_TRUE(comesTo(u"a|c|bd"));
}

TEST_F(ShowingTrigger, LeavesAnItemWhereTheUserPutItUntilItFiresAgain)
{
    startShowing(u"b");
    ASSERT_TRUE(comesTo(u"a|c|bd"));
    // Left of the hidden boundary is the last hidden place, after c. The running trigger accepts
    // this and does not fetch b again.
    ASSERT_TRUE(model().relocation().relocate(runtimeID(u'b'), DropAnchors::HiddenBoundary{}, RelocationSide::left));
    ASSERT_TRUE(comesTo(u"a|cb|d"));
    EXPECT_TRUE(staysAt(u"a|cb|d"));

    // Stopping and starting the application makes the trigger fire afresh, which ends the effect
    // of the user's move.
    quitApplication(u"chess"_s);
    openApplication(u"chess"_s);
    EXPECT_TRUE(comesTo(u"a|c|bd"));
}

} // namespace
} // namespace Pellmora
