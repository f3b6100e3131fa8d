#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

namespace Pellmora {

class InputState;

/// Holds an action back until the user has let go of every button and modifier, which would otherwise mix with our
/// synthetic input. It keeps one wait at a time.
class InputReleaseWaiter {
public:
    static constexpr auto pollInterval = 20ms;

    /// At most one of `timedOut` and `then` is called, and neither once the wait is no longer wanted.
    struct Wait {
        Duration within{};
        std::function<bool()> stillWanted;
        std::function<void()> timedOut;
        std::function<void()> then;
    };

    InputReleaseWaiter(const InputState& input, Clock& clock);

    [[nodiscard]] bool isInputIdle() const;

    /// Replaces the wait in progress.
    void run(Wait wait);
    void cancel() { m_wait = {}; }

private:
    Task<> poll(Wait wait);

    const InputState& m_input;
    Clock& m_clock;
    TaskHandle m_wait;
    TaskScope m_tasks;
};

} // namespace Pellmora
