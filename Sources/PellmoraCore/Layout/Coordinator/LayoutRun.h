#pragma once

#include <PellmoraCore/Layout/Coordinator/LayoutDriving.h>
#include <PellmoraFoundation/Clock.h>

namespace Pellmora {

/// What the steps of one operation of the layout coordinator share: the way to the bar, and the counters so far.
struct LayoutRun {
    LayoutDriving& driver;
    Clock& clock;

    bool cancellationRequested = false;
    int verifiedSteps = 0;
    int totalSteps = 0;
    int skipped = 0;
    int misplaced = 0;

    void reset()
    {
        cancellationRequested = false;
        verifiedSteps = totalSteps = skipped = misplaced = 0;
    }

    [[nodiscard]] bool isCancelled() const { return cancellationRequested || ThisTask::isCancelled(); }

    void checkCancellation() const
    {
        if (isCancelled())
            throw CancellationError();
    }

    Task<LayoutOrder> observeOrder() const { co_return (co_await driver.observe()).order(); }
};

} // namespace Pellmora
