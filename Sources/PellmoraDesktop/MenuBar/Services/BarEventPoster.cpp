/*
 * Feeds posted mouse events to the event taps and then acts them out on the bar. A press with
 * command held grabs an item by its window, and the release drops it at the new place; a press
 * without it clicks the item under the pointer. What was grabbed or pressed is kept between press
 * and release, so the events must come in that order.
 */
#include <PellmoraDesktop/MenuBar/Services/BarEventPoster.h>

#include <PellmoraDesktop/Input/EventHub.h>
#include <PellmoraDesktop/MenuBar/Model/MenuBar.h>

#include <QCoreApplication>

#include <cmath>

namespace Pellmora {

namespace {

// Positions are computed in floating point, so 500 and 500.004 count as the same point.
bool coincide(double x, double other)
{
    return std::abs(x - other) < 0.01;
}

// Option becomes Qt's Alt. Command is not passed on, since a press with it never counts as a
// click.
StatusItemClick clickOf(const InputEvent& event, Qt::MouseButton button)
{
    StatusItemClick click{.button = button, .location = event.location};
    click.modifiers.setFlag(Qt::ShiftModifier, event.modifiers.testFlag(KeyModifier::shift));
    click.modifiers.setFlag(Qt::ControlModifier, event.modifiers.testFlag(KeyModifier::control));
    click.modifiers.setFlag(Qt::AltModifier, event.modifiers.testFlag(KeyModifier::option));
    return click;
}

} // namespace

// A release where the item's centre was at the grab means that the move was given up, unless the
// drop was announced and the point is also exactly where a drop at `index` would be aimed.
bool BarEventPoster::Move::isCalledOffAt(double x, const DropRule::Row& row, std::size_t index) const
{
    // Off screen, a wide item's centre can be the very point that aims it past a narrow neighbour.
    const bool isAimed = dropAnnounced && coincide(row.leftEdgeAt(index), x - DropRule::overshoot);
    return coincide(x, centre) && !isAimed;
}

BarEventPoster::BarEventPoster(MenuBar& bar, EventHub& taps)
    : m_bar(bar)
    , m_taps(taps)
{
}

void BarEventPoster::post(InputEvent event)
{
    event.sourceProcessID = std::int32_t(QCoreApplication::applicationPid());
    m_taps.post(event);

    switch (event.type) {
    case InputEventType::leftMouseDown: return press(event, Qt::LeftButton);
    case InputEventType::leftMouseUp: return release(event, Qt::LeftButton);
    case InputEventType::rightMouseDown: return press(event, Qt::RightButton);
    case InputEventType::rightMouseUp: return release(event, Qt::RightButton);
    default: return;
    }
}

// Delivers nothing to the process. It only notes the release sent to the owner of the grabbed
// item, which must come before the posted release, as that one ends the move.
void BarEventPoster::postToProcess(const InputEvent& event, std::int32_t processID)
{
    if (event.type == InputEventType::leftMouseUp && m_move.item && m_move.item->owner().processID == processID)
        m_move.dropAnnounced = true;
}

void BarEventPoster::press(const InputEvent& event, Qt::MouseButton button)
{
    // Starts afresh, so that a press whose release never came leaves nothing behind.
    m_move = {};
    m_pressed = nullptr;

    if (event.modifiers.testFlag(KeyModifier::command)) {
        // The grab goes by window number and not by location, so the pointer need not be over the
        // item.
        if (const auto placed = m_bar.find(event.windowID); placed && button == Qt::LeftButton)
            m_move = {.item = placed->item, .centre = placed->frame.center().x()};
        return;
    }

    m_bar.openMenu().close();
    if (const auto placed = m_bar.itemAt(event.location)) {
        m_pressed = placed->item;
        Q_EMIT placed->item->pressed(clickOf(event, button));
    }
}

void BarEventPoster::release(const InputEvent& event, Qt::MouseButton button)
{
    // Both members are emptied before anything acts on them, so a handler that posts new events
    // finds no old state.
    if (const Move move = std::exchange(m_move, {}); move.item)
        drop(move, event.location.x());

    // The item may have been destroyed since the press, and the QPointer is null then. An item
    // whose menu is open gets no release.
    if (const QPointer item = std::exchange(m_pressed, nullptr); item && !item->isMenuOpen())
        Q_EMIT item->released(clickOf(event, button));
}

void BarEventPoster::drop(const Move& move, double x)
{
    const auto row = m_bar.rowForDragging(*move.item);
    if (!row)
        return;
    const std::size_t index = DropRule::forSyntheticRelease(*row, x, m_bar.screens().front().frame.left());
    // A drop on its own place changes nothing, so the bar is left alone.
    if (index == row->dragged || move.isCalledOffAt(x, *row, index))
        return;
    m_bar.moveItem(*move.item, index);
    m_bar.dropItem(*move.item);
}

} // namespace Pellmora
