/*
 * Runs a coordinator against a driver whose calls fail, refuse or cancel on cue, and checks the
 * outcome of the run, of each step and of the recovery. A step goes through inspect, execute,
 * cleanup and verify; a run that stops after executing something goes on to observe, recover,
 * clean up and verify the recovery, unless a cleanup failed. Each driver call is logged and then
 * takes one millisecond of a manual clock, so a test can cancel at a chosen stage.
 */
#include <PellmoraCore/Layout/Operations/OperationCoordinator.h>
#include <Support/Foundation/ManualClock.h>

namespace Pellmora {
namespace {

using namespace Testing;

/// Follows a script that says what goes wrong at which call: "execute1" is the execution of step 1.
class ScriptedDriver final : public OperationDriver<int> {
public:
    // A refusal is a false result, which an inspection reports as a missing permission. A
    // cancelling call still returns true, so the coordinator has to notice the cancellation
    // itself. Only "observe" looks at wrongPlan.
    enum class Mishap { throws, refuses, cancels, wrongPlan };

    std::map<QString, Mishap> script;
    QStringList calls;
    ManualClock clock;
    // Must stay below the clock, which has to be constructed before it is passed in here.
    OperationCoordinator<int> coordinator{*this, clock};

    Task<OperationCheck> inspect(int step) override { return check(u"inspect%1"_s.arg(step), OperationKind::arrange); }
    Task<> execute(int step) override { co_await call(u"execute%1"_s.arg(step)); }
    Task<bool> verify(int step) override { return call(u"verify%1"_s.arg(step)); }
    // Named after the call it follows, such as "cleanup:execute1" or "cleanup:recover", so a
    // script can fail one cleanup and spare the others. Some call must have been logged before.
    Task<> cleanup() override { co_await call("cleanup:" + calls.last()); }
    // Constant, so the table shows what else decides: a refusal at inspect1 needs no recovery, as
    // nothing has been executed, but a failure at inspect2 does.
    bool requiresRecovery() const override { return true; }
    Task<OperationCheck> observeForRecovery() override
    {
        return check("observe",
                     has("observe", Mishap::wrongPlan) ? OperationKind::arrange : OperationKind::explicitRecovery);
    }
    Task<> recovery() override { co_await call("recover"); }
    Task<bool> verifyRecovery() override { return call("verifyRecovery"); }

private:
    bool has(const QString& name, Mishap mishap) const { return script.contains(name) && script.at(name) == mishap; }

    // Takes the name by value: callers such as verify() aren't coroutines, so their temporary
    // string is gone before the sleep ends.
    Task<bool> call(QString name)
    {
        // Logged before the sleep, so a call that is cancelled midway still appears in the list.
        calls.append(name);
        co_await clock.sleep(1ms);
        if (has(name, Mishap::throws))
            throw Error(name);
        if (has(name, Mishap::cancels))
            coordinator.cancel();
        co_return !has(name, Mishap::refuses);
    }

    Task<OperationCheck> check(QString name, OperationKind kind)
    {
        // One item serves as both target and observation, with equal generations and a fresh
        // capture time, so the permission is the only thing that can block the plan.
        const ObservedItem item{QUuid::createUuid(), 7, "launch", "app"};
        const bool permitted = co_await call(name);
        co_return {{kind, 1, {item}},
                   {.hasRequiredPermissions = permitted,
                    .capabilityVerified = true,
                    .previousOutcomeKnown = true,
                    .sufficientSpace = true,
                    .snapshotGeneration = 1,
                    .capturedAt = clock.wallTime(),
                    .observations = {item}}};
    }
};

TEST(OperationCoordinator, AccountsForEveryMishap)
{
    using enum ScriptedDriver::Mishap;
    // Cleanup follows even a failed execution. When cleanup:execute2 throws, step 2 is still
    // verified, yet the run fails and recovery is blocked. A cancellation during verify2 outweighs
    // its true result.
    const std::pair<decltype(ScriptedDriver::script), QString> cases[] = {
        {{}, "completed; steps: [verified, verified]; recovery: notNeeded"},
        {{{"inspect1", refuses}}, "failed; steps: [blocked (permissionsMissing), notStarted]; recovery: notNeeded"},
        {{{"inspect1", cancels}}, "cancelled; steps: [notStarted, notStarted]; recovery: notNeeded"},
        {{{"inspect2", throws}}, "failed; steps: [verified, inspectionFailed (inspect2)]; recovery: confirmed"},
        {{{"verify2", cancels}}, "cancelled; steps: [verified, cancelled]; recovery: confirmed"},
        {{{"execute1", throws}, {"cleanup:execute1", throws}},
         "failed; steps: [executionFailed (execute1, cleanup: cleanup:execute1), notStarted]; recovery: "
         "blockedByCleanupFailure"},
        {{{"cleanup:execute2", throws}},
         "failed; steps: [verified, verified (cleanup: cleanup:execute2)]; recovery: blockedByCleanupFailure"},
        {{{"verify1", refuses}, {"observe", wrongPlan}},
         "failed; steps: [unconfirmed, notStarted]; recovery: invalidPlan"},
        {{{"verify1", refuses}, {"observe", refuses}},
         "failed; steps: [unconfirmed, notStarted]; recovery: blocked (permissionsMissing)"},
        {{{"verify1", refuses}, {"recover", throws}},
         "failed; steps: [unconfirmed, notStarted]; recovery: executionFailed (recover)"},
        {{{"verify1", refuses}, {"cleanup:recover", throws}},
         "failed; steps: [unconfirmed, notStarted]; recovery: cleanupFailed (cleanup: cleanup:recover)"},
        {{{"verify1", throws}, {"verifyRecovery", refuses}},
         "failed; steps: [verificationFailed (verify1), notStarted]; recovery: unconfirmed"},
    };
    for (const auto& [script, expected] : cases) {
        ScriptedDriver driver;
        driver.script = script;
        driver.coordinator.cancel(); // Has no effect while idle.
        EXPECT_EQ(driver.clock.run(driver.coordinator.run({1, 2})).description(), expected);
    }
}

TEST(OperationCoordinator, RunsAloneAndTidiesUpEvenWhenItsTaskIsCancelled)
{
    ScriptedDriver driver;
    // Neither this run nor the busy one below reaches the driver: the list of calls at the end
    // starts with inspect1 and has nothing of step 2.
    EXPECT_EQ(await(driver.coordinator.run({})), CoordinatedResult{CoordinatedOutcome::empty});

    Running run(driver.coordinator.run({1}));
    // Finishes inspect1 and leaves execute1 in flight, so the coordinator is occupied when the
    // second run asks.
    driver.clock.advance(1ms);
    EXPECT_EQ(await(driver.coordinator.run({2})), CoordinatedResult{CoordinatedOutcome::busy});
    run.cancel();
    driver.clock.advance(1s);

    EXPECT_EQ(run.result().outcome, CoordinatedOutcome::cancelled);
    // After the cancellation verify1 is skipped, but the cleanup and the whole recovery still run
    // to their end.
    EXPECT_EQ(driver.calls.join(' '),
              "inspect1 execute1 cleanup:execute1 observe recover cleanup:recover verifyRecovery");
}

TEST(OperationCoordinator, CountsACancelledTaskAsCancelledWhicheverStageItWasIn)
{
    // Each call takes a millisecond: inspect1, execute1, cleanup, verify1, then step 2.
    const std::pair<Duration, QString> cases[] = {
        {0ms, "cancelled; steps: [notStarted, notStarted]; recovery: notNeeded"},
        {1ms, "cancelled; steps: [cancelled, notStarted]; recovery: confirmed"},
        {3ms, "cancelled; steps: [cancelled, notStarted]; recovery: confirmed"},
        {4ms, "cancelled; steps: [verified, notStarted]; recovery: confirmed"},
    };
    // At 1 ms execute1 is in flight and at 3 ms verify1, so step 1 counts as cancelled. At 4 ms
    // step 1 is verified and step 2 only being inspected, which leaves it notStarted, though step
    // 1 still has to be recovered.
    for (const auto& [elapsed, expected] : cases) {
        ScriptedDriver driver;
        Running run(driver.coordinator.run({1, 2}));
        driver.clock.advance(elapsed);
        run.cancel();
        driver.clock.advance(1s);
        EXPECT_EQ(run.result().description(), expected)
            << std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() << " ms";
    }
}

} // namespace
} // namespace Pellmora
