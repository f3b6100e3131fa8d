#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <functional>

namespace Pellmora {

/// Turns any number of change notices into one refresh at a time with a pause after each, so that a program cannot
/// decide how hard the bar works. The last notice is always followed by a refresh. A notice that comes after the
/// pause is over is refreshed at once, and a pause that nothing follows sets no timer.
class RefreshLoop {
public:
    RefreshLoop(Clock& clock, Duration pause, std::function<Task<>()> refresh);

    void request();

private:
    Task<> run();

    Clock& m_clock;
    Duration m_pause;
    std::function<Task<>()> m_refresh;
    bool m_requested = false;
    bool m_running = false;
    std::optional<Instant> m_lastFinished;
    TaskScope m_tasks;
};

} // namespace Pellmora
