#include <PellmoraPlatform/Reveal/MenuBarPointerMonitor.h>

#include <PellmoraFoundation/Clock.h>

#include <QCoreApplication>

namespace Pellmora {

namespace {

using enum InputEventType;
using Kind = MenuBarPointerEvent::Kind;

constexpr InputEventTypes buttonsAndWheel{leftMouseDown, leftMouseUp, rightMouseDown, rightMouseUp, scrollWheel};

std::optional<Kind> kindOf(InputEventType type)
{
    switch (type) {
    case leftMouseDown: return Kind::leftDown;
    case leftMouseUp: return Kind::leftUp;
    case rightMouseDown: return Kind::rightDown;
    case rightMouseUp: return Kind::rightUp;
    case mouseMoved: return Kind::moved;
    case scrollWheel: return Kind::scroll;
    default: return std::nullopt;
    }
}

} // namespace

MenuBarPointerMonitor::MenuBarPointerMonitor(EventHub& events, const Clock& clock)
    : m_events(events)
    , m_clock(clock)
{
}

void MenuBarPointerMonitor::start(bool includingMoves)
{
    if (isRunning() && m_includesMoves == includingMoves)
        return;

    stop();
    const auto types = includingMoves ? buttonsAndWheel | InputEventTypes{mouseMoved} : buttonsAndWheel;
    m_tap = m_events.addTap(types, [this](const InputEvent& event) { report(event); });
    if (!m_tap)
        throw EnumeratedError(PointerMonitorError::tapUnavailable);
    m_includesMoves = includingMoves;
}

void MenuBarPointerMonitor::report(const InputEvent& event) const
{
    const auto kind = kindOf(event.type);
    if (!kind || !isHeard() || event.sourceProcessID == QCoreApplication::applicationPid())
        return;

    const bool isScroll = kind == Kind::scroll;
    deliver({
        .kind = *kind,
        .location = event.location,
        .time = m_clock.now(),
        .downward = isScroll ? -event.scrollLines : 0,
        .continuous = !isScroll,
        .commandHeld = event.modifiers.testFlag(KeyModifier::command),
    });
}

} // namespace Pellmora
