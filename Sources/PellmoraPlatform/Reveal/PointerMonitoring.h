#pragma once

#include <PellmoraFoundation/EnumeratedError.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Time.h>

#include <QPointF>

#include <optional>

namespace Pellmora {

/// Something the user did with the pointer, anywhere in the session.
struct MenuBarPointerEvent {
    enum class Kind { leftDown, rightDown, leftUp, rightUp, moved, scroll };

    Kind kind = Kind::moved;
    QPointF location{}; ///< In points from the top left of the primary screen.
    Instant time{};
    double downward = 0; ///< How far a scroll went; positive when the wheel turns towards the user.
    bool continuous = true; ///< False for a scroll that counts in lines rather than in points.
    bool momentum = false; ///< The scroll goes on by itself after the fingers have left.
    bool commandHeld = false;

    bool operator==(const MenuBarPointerEvent&) const = default;
};

enum class PointerMonitorError { tapUnavailable };
constexpr auto rawValues(PointerMonitorError)
{
    return RawValues{"系统未允许创建输入监听，菜单栏的点击、滚动和悬停无法识别。"};
}

/// Watches the user's pointer without getting in its way. Our own synthetic events are not reported.
class PointerMonitoring {
public:
    using Receiver = Hook<void(const MenuBarPointerEvent&)>;

    virtual ~PointerMonitoring() = default;

    /// Replaces whoever hears the events. Without one, they are dropped.
    void setReceiver(std::optional<Receiver> receiver) { m_receiver = std::move(receiver); }

    [[nodiscard]] virtual bool isRunning() const = 0;

    /// Moves are by far the most frequent events, so they are only watched on request. Throws `PointerMonitorError`,
    /// and is then stopped.
    virtual void start(bool includingMoves) = 0;
    virtual void stop() = 0;

protected:
    [[nodiscard]] bool isHeard() const { return m_receiver.has_value(); }
    void deliver(const MenuBarPointerEvent& event) const
    {
        if (m_receiver)
            (*m_receiver)(event);
    }

private:
    std::optional<Receiver> m_receiver;
};

} // namespace Pellmora
