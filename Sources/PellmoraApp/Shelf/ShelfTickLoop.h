#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>

namespace Pellmora {

class Clock;

/// Does one pass now, then again on each tick of its interval, while it is wanted. The ticks are those that every
/// periodic loop of the program keeps, so that loops of the same pace wake together.
class ShelfTickLoop {
public:
    /// The interval is asked before every wait, so that a change of pace counts from the next pass.
    ShelfTickLoop(Clock& clock, Hook<Duration()> interval, Hook<void()> pass);

    /// Starts, unless it runs already, or stops.
    void setWanted(bool wanted);
    [[nodiscard]] bool isRunning() const { return m_loop.isRunning(); }

private:
    Task<> run();

    Clock& m_clock;
    Hook<Duration()> m_interval;
    Hook<void()> m_pass;
    TaskHandle m_loop;
    TaskScope m_tasks;
};

} // namespace Pellmora
