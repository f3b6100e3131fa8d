/*
 * Checks which reasons the gate gives for blocking a plan, by comparing the full list in order.
 * The fixture starts with a plan and a context that agree, and each test spoils part of them
 * before evaluating again.
 */
#include <PellmoraCore/Layout/Operations/OperationGate.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Core/NumberedID.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

struct OperationGateTest : testing::Test {
    using enum OperationBlock::Kind;
    using Blocks = QList<OperationBlock>;

    // The age is added to the capture time to make the present, against a limit of five seconds.
    Blocks evaluate(qint64 ageInMilliseconds = 0) const
    {
        return OperationGate::evaluate(plan, context, context.capturedAt.addMSecs(ageInMilliseconds), 5s);
    }

    // Declared first because the plan and the context copy it; changing it later leaves those
    // copies alone.
    ObservedItem target{id(1), 100, u"1.5"_s, u"org.example.chat"_s};
    OperationPlan plan{.snapshotGeneration = 7, .targets = {target}};
    SafetyContext context{.hasRequiredPermissions = true,
                          .capabilityVerified = true,
                          .previousOutcomeKnown = true,
                          .sufficientSpace = true,
                          .snapshotGeneration = 7,
                          .capturedAt = QDateTime::fromSecsSinceEpoch(1000),
                          .observations = {target}};
};

TEST_F(OperationGateTest, AdmitsOnlyARecentObservation)
{
    // The limit itself still passes. A negative age, a capture in the future, counts as expired.
    EXPECT_EQ(evaluate(5000), Blocks());
    EXPECT_EQ(evaluate(5001), Blocks{{snapshotExpired}});
    EXPECT_EQ(evaluate(-1), Blocks{{snapshotExpired}});
}

TEST_F(OperationGateTest, ListsEveryReasonInOrderAndLetsARecoveryPassThePause)
{
    // Everything left out takes its default, so the generation no longer matches 7 and there are
    // no observations.
    context = {.conflictingManagerPresent = true, .paused = true};
    // Two equal targets give one duplicateTargets but a targetMissing each.
    plan.targets = {target, target};
    Blocks all{{permissionsMissing},     {capabilityUnverified}, {conflictingManager},  {paused},
               {previousOutcomeUnknown}, {insufficientSpace},    {staleSnapshot},       {snapshotExpired},
               {duplicateTargets},       {targetMissing, id(1)}, {targetMissing, id(1)}};
    EXPECT_EQ(evaluate(), all);

    plan.kind = OperationKind::explicitRecovery;
    all.removeOne(OperationBlock{paused});
    EXPECT_EQ(evaluate(), all);
}

TEST_F(OperationGateTest, RefusesATargetThatIsAmbiguousChangedOrUnidentifiable)
{
    const Blocks mismatch{{runtimeMismatch, id(1)}};
    context.observations.append(target);
    EXPECT_EQ(evaluate(), mismatch);

    target.itemKey = u"other"_s;
    context.observations = {target};
    EXPECT_EQ(evaluate(), mismatch);

    // Both sides agree here, yet a launch ID that says unknown proves nothing, whatever its case
    // or surrounding spaces.
    target.processLaunchID = u" UNKNOWN "_s;
    plan.targets = context.observations = {target};
    EXPECT_EQ(evaluate(), mismatch);
}

} // namespace
} // namespace Pellmora::Testing
