/*
 * Tells synthetic events from the user's by stamping them with a token and keeping their receipts
 * in the current transaction. The taps pass what they hear to `observe`, which marks an
 * interruption for an unknown receipt and a delivery for the awaited one. An event must be stamped
 * after `start` and before it is posted, or its arrival counts as foreign.
 */
#include <PellmoraPlatform/Input/MoveInputMonitor.h>

#include <PellmoraPlatform/Input/SingleMoveError.h>

#include <QRandomGenerator>

namespace Pellmora {

namespace {

using enum InputEventType;

constexpr InputEventTypes clickTypes{leftMouseDown, leftMouseUp};
constexpr InputEventTypes listenTypes{
    rightMouseDown,    rightMouseUp, otherMouseDown, otherMouseUp, leftMouseDragged, rightMouseDragged,
    otherMouseDragged, keyDown,      keyUp,          flagsChanged, scrollWheel};

/// Far from every other monitor's tokens, so that one session's events are foreign to the others.
std::int64_t firstToken()
{
    // Stopping at half the range leaves room to count upwards without overflow.
    return QRandomGenerator::system()->bounded(qint64(1), std::numeric_limits<qint64>::max() / 2);
}

} // namespace

MoveEventReceipt MoveEventReceipt::of(const InputEvent& event)
{
    return {event.userData, event.sourceProcessID, event.sourceStateID, event.type};
}

MoveInputMonitor::MoveInputMonitor(EventHub& events)
    : m_events(events)
    , m_nextToken(firstToken())
{
}

void MoveInputMonitor::start()
{
    // The old transaction goes first, so a throw below leaves the monitor stopped.
    stop();
    m_interrupted = false;

    const auto handler = [this](const InputEvent& event) { observe(MoveEventReceipt::of(event)); };
    auto clickTap = suppressesClicks ? m_events.addTap(clickTypes, handler, TapMode::swallowLeftClicks) : nullptr;
    // Without a click tap, whether unwanted or refused, this tap takes the left clicks too, so
    // they are heard either way.
    auto listenTap = m_events.addTap(clickTap ? listenTypes : listenTypes | clickTypes, handler);
    require(listenTap != nullptr, SingleMoveError::inputMonitorUnavailable);
    m_transaction = Transaction{m_nextToken++, std::move(listenTap), std::move(clickTap)};
}

void MoveInputMonitor::identifyOwned(InputEvent& event)
{
    if (m_transaction)
        own(event, m_transaction->token);
}

MoveEventReceipt MoveInputMonitor::expectDelivery(InputEvent& event)
{
    require(isRunning(), SingleMoveError::inputMonitorUnavailable);
    // Cleared so that an earlier delivery can't pass for this one. Only the latest expected event
    // can be confirmed.
    m_transaction->deliveryObserved = false;
    return m_transaction->expectedDelivery.emplace(own(event, m_nextToken++));
}

bool MoveInputMonitor::wasDelivered(const MoveEventReceipt& receipt) const
{
    return m_transaction && m_transaction->expectedDelivery == receipt && m_transaction->deliveryObserved;
}

void MoveInputMonitor::observe(const MoveEventReceipt& receipt)
{
    if (!m_transaction || !m_transaction->owned.contains(receipt))
        m_interrupted = true;
    else if (m_transaction->expectedDelivery == receipt)
        m_transaction->deliveryObserved = true;
}

MoveEventReceipt MoveInputMonitor::own(InputEvent& event, std::int64_t token)
{
    // The token must be set before the receipt is taken, as the receipt copies it. Inserting an
    // equal receipt again returns the one already there.
    event.userData = token;
    return *m_transaction->owned.insert(MoveEventReceipt::of(event)).first;
}

} // namespace Pellmora
