/*
 * Takes the menu bar from a frontmost editor and gives it back, using fake applications that
 * record each activation. The tests read that record to tell a real handover from a call that
 * changed nothing.
 */
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraPlatform/Presence/DockPresence.h>
#include <PellmoraPlatform/Reveal/MenuBarOwnership.h>
#include <Support/Desktop/FakeFacilities.h>

namespace Pellmora {
namespace {

struct MenuBarOwnershipTest : testing::Test {
    MenuBarOwnershipTest()
    {
        applications.launch(editor, "org.example.editor");
        applications.setFrontmost(editor);
    }

    // Above 4,194,304, the highest process ID limit that Linux permits, so it cannot match the
    // test's own process.
    static constexpr std::int32_t editor = 4'600'000;
    Testing::FakeRunningApplications applications;
    MemoryDefaults defaults;
    // The dock and the ownership hold on to the members above, so they must be declared after
    // them.
    DockPresence dock{applications};
    MenuBarOwnership ownership{applications, dock, defaults};
};

TEST_F(MenuBarOwnershipTest, HandsTheBarBackToTheApplicationThatHadItWhileThatRuns)
{
    const auto own = applications.own().processID;
    EXPECT_TRUE(ownership.take() && ownership.take());
    EXPECT_EQ(applications.menuBarOwner()->processID, own);
    ownership.giveBack(true);
    ownership.giveBack(true);
    EXPECT_EQ(applications.own().activationPolicy, ActivationPolicy::accessory);

    ownership.take();
    applications.quit(editor);
    ownership.giveBack(true);
    // The second calls of take and giveBack add no activation, nor does giving back after the
    // editor has quit.
    EXPECT_THAT(applications.activations, testing::ElementsAre(own, editor, own));
}

TEST_F(MenuBarOwnershipTest, LeavesABarAloneThatHidesByItselfOrIsRefused)
{
    // The setting counts as on whether it is stored as a boolean, a number or a word.
    for (const QVariant& hides : {QVariant(true), QVariant(1), QVariant("YES")}) {
        defaults.set("_HIHideMenuBar", hides);
        EXPECT_FALSE(ownership.take());
    }
    defaults.set("_HIHideMenuBar", "NO");
    applications.refusesPolicyChanges = true;
    EXPECT_FALSE(ownership.take());
    EXPECT_TRUE(applications.activations.isEmpty());
    applications.refusesPolicyChanges = false;
    // An earlier refusal does not stick, and the stored "NO" counts as off.
    EXPECT_TRUE(ownership.take());
}

} // namespace
} // namespace Pellmora
