/*
 * Checks the rules of coroutine tasks: when they start, how they are cancelled or destroyed, and
 * how results and failures reach whoever waits. Tasks are started in a scope that owns them, sleep
 * on a clock moved by hand and leave notes, whose order is then compared. Calling `settle()` or
 * advancing the clock lets pending tasks run. Worker tests use real threads and hold them at a
 * semaphore, so that cancellation or destruction comes at a known moment.
 */
#include <PellmoraFoundation/Tasks/Completion.h>
#include <PellmoraFoundation/Tasks/RefreshLoop.h>
#include <PellmoraFoundation/Tasks/Signals.h>
#include <PellmoraFoundation/Tasks/Timeout.h>
#include <PellmoraFoundation/Tasks/Worker.h>
#include <Support/Foundation/ManualClock.h>

#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace Pellmora::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tasks : public testing::Test {
protected:
    Task<> noteAfter(Duration delay, std::string note)
    {
        co_await clock.sleep(delay);
        notes.push_back(note);
    }

    Task<int> answerAfter(Duration delay)
    {
        co_await clock.sleep(delay);
        co_return 42;
    }

    ManualClock clock;
    std::vector<std::string> notes;
    // Declared last, so its tasks are destroyed before the clock and notes they refer to. The
    // pointer lets a test destroy the scope early.
    std::unique_ptr<TaskScope> scope = std::make_unique<TaskScope>();
};

TEST_F(Tasks, BeginLaterAndInOrder)
{
    for (const char* note : {"first", "second"}) {
        // The body runs only after this statement has ended, so the lambda is handed over uncalled
        // and its captures have to live on with the task.
        scope->start([this, note]() -> Task<> {
            notes.emplace_back(note);
            co_return;
        });
    }
    EXPECT_THAT(notes, IsEmpty());
    settle();
    EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(Tasks, ManyAwaitsThatNeverSuspendDoNotGrowTheStack)
{
    const auto one = []() -> Task<int> { co_return 1; };
    const auto sum = [&]() -> Task<int> {
        int total = 0;
        // If each finished await resumed its caller in a deeper stack frame, 200,000 of them would
        // overflow the stack.
        while (total < 200'000)
            total += co_await one();
        co_return total;
    };
    EXPECT_EQ(await(sum()), 200'000);
}

TEST_F(Tasks, ReplacingAHandleCancelsAndDroppingOneDoesNot)
{
    TaskHandle handle = scope->start(noteAfter(1s, "replaced"));
    clock.advance(500ms);
    // Assigning cancels the first task at 500ms, before its note is due at 1s. The new one writes
    // at 1.5s and the one whose handle is dropped at 2.5s.
    handle = scope->start(noteAfter(1s, "kept"));
    scope->start(noteAfter(2s, "dropped"));
    clock.advance(1h);
    EXPECT_THAT(notes, ElementsAre("kept", "dropped"));
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(Tasks, CancellationAtAnyPointSkipsTheRestButNotTheShieldedCleanup)
{
    const auto body = [this]() -> Task<> {
        try {
            for (int step = 0; step < 3; ++step)
                co_await noteAfter(1s, "step");
        } catch (const CancellationError&) {
            notes.emplace_back("cancelled");
        }
        // Catching the cancellation does not use it up. The shielded cleanup still runs to its
        // end, but the next plain await is cancelled again, so "afterwards" is never written.
        co_await shielded(noteAfter(1s, "cleanup"));
        co_await noteAfter(1s, "afterwards");
    };
    // At -1 the task is cancelled before it has begun, at 0 to 2 during one of the three steps,
    // and at 3 during the cleanup. In the last case the handler has been passed, so "cancelled" is
    // not expected.
    for (int steps = -1; steps <= 3; ++steps) {
        SCOPED_TRACE(steps);
        notes.clear();
        const TaskHandle handle = scope->start(body);
        if (steps >= 0)
            clock.advance(steps * 1s);
        handle.cancel();
        clock.advance(1h);

        std::vector<std::string> expected(std::max(steps, 0), "step");
        if (steps < 3)
            expected.emplace_back("cancelled");
        expected.emplace_back("cleanup");
        EXPECT_EQ(notes, expected);
    }
}

TEST_F(Tasks, AWaitThatIsOverButNotYetResumedCanStillBeCancelled)
{
    TaskHandle handle;
    const Latch latch;
    handle = scope->start([&]() -> Task<> {
        co_await latch.wait();
        notes.emplace_back("resumed");
    });
    settle();
    latch.open();
    // The latch is open but the task has not run since, so the cancellation arrives between the
    // end of the wait and the resumption, and must win.
    handle.cancel();
    settle();
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Tasks, DestroyingTheOwnerUnwindsWithoutResumingAndReleasesWaiters)
{
    const TaskHandle handle = scope->start([this]() -> Task<> {
        const auto guard = qScopeGuard([this] { notes.emplace_back("unwound"); });
        // The shield holds off cancellation but not destruction: the guard's note appears, while
        // "resumed" does not.
        co_await shielded(noteAfter(1s, "resumed"));
    });
    Running waiter(handle.finished());
    scope->start(noteAfter(0s, "never begun"));
    // Destroys one task in mid-sleep and one that has not begun. The waiter on the first must be
    // released although that task never completes.
    scope.reset();

    EXPECT_EQ(clock.pendingAlarms(), 0);
    clock.advance(1h);
    EXPECT_THAT(notes, ElementsAre("unwound"));
    EXPECT_TRUE(waiter.isFinished());
}

TEST_F(Tasks, ATaskThatDestroysItsOwnerStopsAtItsNextAwaitOrReturn)
{
    for (const bool awaitsAgain : {false, true}) {
        scope = std::make_unique<TaskScope>();
        const auto inner = [&]() -> Task<> {
            // Destroys the scope that owns the running task, from within that task. Whether the
            // callee then returns or awaits again, the caller must not continue.
            scope.reset();
            if (awaitsAgain)
                co_await noteAfter(0s, "callee");
        };
        scope->start([&]() -> Task<> {
            co_await inner();
            notes.emplace_back("caller");
        });
        clock.advance(1h);
        EXPECT_THAT(notes, IsEmpty());
    }
}

TEST_F(Tasks, AFailureThatNobodyAwaitsIsReported)
{
    scope->start([]() -> Task<> {
        // Yielding first makes the failure happen after a suspension, when only the scope still
        // holds the task.
        co_await ThisTask::yield();
        throw Error(u"out of cheese"_s);
    });
    // The unawaited error shows up as a test failure, which this macro catches and matches against
    // the text.
    EXPECT_NONFATAL_FAILURE(settle(), "out of cheese");
}

TEST_F(Tasks, TimeoutsGiveTheResultOrTheRightError)
{
    EXPECT_EQ(clock.run(withTimeout(&clock, 2s, answerAfter(1s))), 42);
    EXPECT_THROW(clock.run(withTimeout(&clock, 1s, answerAfter(2s))), TimeoutError);
    // The timeout passes at 1s but cannot cut the shielded task short, so its answer at 2s is
    // returned and no error is thrown.
    EXPECT_EQ(clock.run(withTimeout(&clock, 1s, shielded(answerAfter(2s)))), 42);

    Running cancelled(withTimeout(&clock, 2s, answerAfter(1s)));
    cancelled.cancel();
    EXPECT_THROW(cancelled.result(), CancellationError);
    // Cancelling must withdraw both the timeout's alarm and that of the sleep inside it.
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

TEST_F(Tasks, ACompletionKeepsItsFirstResult)
{
    // A `unique_ptr` cannot be copied, so the result has to be moved all the way to the waiter.
    const Completion<std::unique_ptr<int>> completion;
    completion.resolve(std::make_unique<int>(1));
    completion.reject(std::make_exception_ptr(TimeoutError()));
    EXPECT_EQ(*await(completion.wait()), 1);
}

TEST_F(Tasks, WaitingForASignalEndsWithItsSender)
{
    auto sender = std::make_unique<QObject>();
    Running waiter(nextSignal(sender.get(), &QObject::objectNameChanged));
    EXPECT_FALSE(waiter.isFinished());
    sender.reset();
    // Returns without throwing: the sender's destruction ends the wait normally.
    waiter.result();
}

TEST_F(Tasks, WorkersReturnValuesAndFailuresEvenToACancelledTask)
{
    EXPECT_THROW(await(onWorker([] { throw TimeoutError(); })), TimeoutError);

    // Holds the worker until the cancellation has been delivered. Work already on a thread is not
    // interrupted, so its value still arrives.
    QSemaphore gate;
    Running running(onWorker([&gate] {
        gate.acquire();
        return 7;
    }));
    running.cancel();
    settle();
    gate.release();
    EXPECT_EQ(running.result(), 7);
}

TEST_F(Tasks, AWorkerMayOutliveItsOwner)
{
    QSemaphore gate;
    scope->start([&]() -> Task<> {
        notes.push_back(co_await onWorker([&gate] {
            gate.acquire();
            return std::string(100, 'x');
        }));
    });
    settle();
    scope.reset();
    gate.release();
    // The worker refers to `gate`, so it must be done before this function returns. Its result
    // then finds no task to resume.
    QThreadPool::globalInstance()->waitForDone();
    settle();
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Tasks, ASerialWorkerKeepsOrderAndFinishesWhatItWasGiven)
{
    std::vector<int> order;
    {
        // The worker is destroyed at the end of this block and must first finish its queue,
        // although the tasks waiting for it are already gone. `order` is declared outside because
        // the jobs still write to it.
        SerialWorker worker;
        for (int index = 0; index < 200; ++index)
            scope->start(worker.run([&order, index] { order.push_back(index); }));
        settle();
        scope.reset();
    }
    EXPECT_EQ(order.size(), 200U);
    EXPECT_TRUE(std::ranges::is_sorted(order));
}

TEST_F(Tasks, PeriodicLoopsShareTheirWakeUps)
{
    clock.advance(300ms);
    clock.run(clock.nextTick(2s));
    // Ticks fall on multiples of the interval and not on start time plus interval, so loops begun
    // at different moments wake together.
    EXPECT_EQ(clock.now().time_since_epoch() % 2s, 0s);
}

TEST_F(Tasks, ARefreshLoopRunsOneRefreshAtATimeWithAPauseAndOneAfterTheLastRequest)
{
    int refreshes = 0;
    RefreshLoop loop(clock, 1s, [&]() -> Task<> {
        ++refreshes;
        co_await clock.sleep(100ms);
    });
    loop.request();
    loop.request();
    settle();
    EXPECT_EQ(refreshes, 1);

    loop.request(); // While the refresh runs.
    // The refresh ends at 100ms and the pause at 1.1s, so nothing starts by 1s. At 1.2s the second
    // refresh has run, and it covers the request made during the first.
    clock.advance(1s);
    EXPECT_EQ(refreshes, 1) << "the pause after a refresh";
    clock.advance(200ms);
    EXPECT_EQ(refreshes, 2);
    clock.advance(10s);
    EXPECT_EQ(refreshes, 2);

    loop.request();
    settle();
    EXPECT_EQ(refreshes, 3);
}

TEST(SystemClock, NeverWakesEarly)
{
    SystemClock clock;
    // Includes lengths that are not whole milliseconds: a timer that rounded 1500us down to 1ms
    // would wake too early.
    for (const Duration duration : {0us, 100us, 1500us, 20'900us}) {
        const Instant start = clock.now();
        await(clock.sleep(duration));
        EXPECT_GE(clock.now() - start, duration);
    }
}

} // namespace
} // namespace Pellmora::Testing
