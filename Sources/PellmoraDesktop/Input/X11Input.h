#pragma once

#include <PellmoraDesktop/Input/EventHub.h>
#include <PellmoraDesktop/Input/InputState.h>
#include <PellmoraDesktop/X11/X11Connection.h>
#include <PellmoraFoundation/Clock.h>

#include <map>

namespace Pellmora {

class X11Cursor;

/// The user's input, read from XInput2's raw events, which arrive whatever has the focus or a grab.
///
/// A mouse reports up to a thousand moves a second. Unless a tap wants them, the first one turns the reports off, and
/// the pointer is looked at a few times a second instead until it rests.
class X11Input final : public EventHub, public InputState {
public:
    /// The server keeps raw events from a client while that client holds a grab, so `x11` must serve nothing else.
    X11Input(X11Connection& x11, X11Connection& grabs, const X11Cursor& cursor, Clock& clock);

    [[nodiscard]] KeyModifiers modifiers() const override;
    [[nodiscard]] MouseButtons pressedButtons() const override;
    [[nodiscard]] bool isKeyHeld() const override;
    [[nodiscard]] Duration timeSinceLast(InputEventType type) const override;

private:
    bool meet(const Demand& demand) override;
    std::uint64_t streamPosition() override;

    void startWatching();
    void selectRawEvents(bool includingMoves);
    void readMappings();
    bool setSwallowsLeftClicks(bool swallows);

    void handle(const xcb_generic_event_t& event);
    void handleRaw(const xcb_ge_generic_event_t& event);
    void handleButton(std::uint32_t physicalButton, bool isPress);
    void handleMove();
    void handleModifiers(KeyModifiers modifiers);
    void report(InputEventType type, double scrollLines = 0);

    void sampleMoves();
    void resumeMoves();
    [[nodiscard]] bool hasMovedSinceSample() const;
    [[nodiscard]] InputEventType moveType() const;
    [[nodiscard]] std::uint16_t pointerMask() const;
    [[nodiscard]] std::uint64_t positionOf(std::uint32_t sequence) const;

    X11Connection& m_x11;
    X11Connection& m_grabs;
    const X11Cursor& m_cursor;
    Clock& m_clock;
    std::optional<std::uint8_t> m_inputOpcode;
    std::optional<std::uint8_t> m_keyboardEventCode;
    QList<std::uint8_t> m_buttonMap;
    QList<std::uint8_t> m_modifierKeys;

    // The state as of the event being handled, which the server may have left behind already.
    std::uint64_t m_position = 0;
    KeyModifiers m_modifiers;
    MouseButtons m_buttons;

    Instant m_watchedSince;
    std::map<InputEventType, Instant> m_lastSeen;
    QPointF m_sampledTravel;
    Clock::Alarm m_nextSample;
    bool m_swallowsLeftClicks = false;
    QObject m_receiver;
};

} // namespace Pellmora
