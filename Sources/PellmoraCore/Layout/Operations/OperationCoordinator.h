#pragma once

#include <PellmoraCore/Layout/Operations/GuardedSequence.h>

namespace Pellmora {

/// Runs a short sequence of steps that change the menu bar. Each is inspected, admitted by the gate, executed, cleaned
/// up after and verified; a run that stops halfway has the driver put the bar back.
template <typename Step>
class OperationCoordinator {
public:
    OperationCoordinator(OperationDriver<Step>& driver, Clock& clock)
        : m_driver(driver)
        , m_sequence(driver, clock)
    {
    }

    /// Never throws. Cancellation stops the steps, but never cuts a cleanup or the recovery short.
    Task<CoordinatedResult> run(QList<Step> steps)
    {
        std::vector<GuardedSequence::Step> stages;
        for (const Step& step : steps) {
            stages.push_back({stage(&OperationDriver<Step>::inspect, step),
                              stage(&OperationDriver<Step>::execute, step),
                              stage(&OperationDriver<Step>::verify, step)});
        }
        return m_sequence.run(std::move(stages));
    }

    /// Does nothing while idle.
    void cancel() { m_sequence.cancel(); }

private:
    /// Calls the driver only once it is awaited, even where the driver's function is no coroutine.
    template <typename Answer>
    Task<Answer> stage(Task<Answer> (OperationDriver<Step>::*call)(Step), Step step)
    {
        co_return co_await (m_driver.*call)(step);
    }

    OperationDriver<Step>& m_driver;
    GuardedSequence m_sequence;
};

} // namespace Pellmora
