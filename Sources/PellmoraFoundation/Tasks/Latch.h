#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

/// Something that happens once and that any number of tasks can wait for. Copies share their state.
class Latch {
public:
    Latch();

    /// The waiting tasks go on from the event loop, never from inside this call.
    void open() const;
    [[nodiscard]] bool isOpen() const;

    /// Throws `CancellationError` in a cancelled task, even if the latch has opened meanwhile.
    Task<> wait() const;

private:
    struct State;
    static Task<> waitFor(std::shared_ptr<State> state);

    std::shared_ptr<State> m_state;
};

} // namespace Pellmora
