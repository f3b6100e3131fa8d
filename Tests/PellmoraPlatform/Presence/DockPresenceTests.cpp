/*
 * Checks that claims keep the application regular and that releasing the last one makes it
 * accessory again.
 */
#include <PellmoraPlatform/Presence/DockPresence.h>
#include <Support/Desktop/FakeFacilities.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

TEST(DockPresence, LastsUntilTheLastGrantedClaimIsReleased)
{
    using enum DockPresence::Claim;
    FakeRunningApplications applications;
    DockPresence presence(applications);
    presence.claim(windows);
    // A repeated claim does not add up: the single release of windows below is enough.
    presence.claim(windows);
    presence.claim(menuBarOwnership);
    presence.release(menuBarOwnership);
    EXPECT_EQ(applications.own().activationPolicy, ActivationPolicy::regular);

    applications.refusesPolicyChanges = true;
    // A refused claim must not be remembered, or the policy would stay regular at the end.
    EXPECT_FALSE(presence.claim(menuBarOwnership));
    applications.refusesPolicyChanges = false;
    presence.release(windows);
    EXPECT_EQ(applications.own().activationPolicy, ActivationPolicy::accessory);
}

} // namespace
} // namespace Pellmora::Testing
