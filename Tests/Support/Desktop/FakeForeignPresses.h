#pragma once

#include <PellmoraDesktop/Input/ForeignPresses.h>

namespace Pellmora::Testing {

/// Presses in other programs, as the test makes them. Like the real ones, they are heard only while running.
class FakeForeignPresses final : public ForeignPresses {
public:
    void start() override { m_running = true; }
    void stop() override { m_running = false; }
    [[nodiscard]] bool isRunning() const override { return m_running; }
    [[nodiscard]] QPointF pointerLocation() const override { return pointer; }

    void press(QPointF location)
    {
        if (m_running)
            Q_EMIT pressed(location);
    }

    QPointF pointer;

private:
    bool m_running = false;
};

} // namespace Pellmora::Testing
