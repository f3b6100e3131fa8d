#pragma once

#include <PellmoraDesktop/Input/EventHub.h>
#include <PellmoraPlatform/Reveal/PointerMonitoring.h>

namespace Pellmora {

class Clock;

/// Watches the pointer through a listen-only tap on the session's input.
class MenuBarPointerMonitor final : public PointerMonitoring {
public:
    MenuBarPointerMonitor(EventHub& events, const Clock& clock);

    [[nodiscard]] bool isRunning() const override { return m_tap != nullptr; }
    void start(bool includingMoves) override;
    void stop() override { m_tap.reset(); }

private:
    void report(const InputEvent& event) const;

    EventHub& m_events;
    const Clock& m_clock;
    bool m_includesMoves = false;
    std::unique_ptr<EventTap> m_tap;
};

} // namespace Pellmora
