/*
 * Keeps the list of displays, the id of the focused one and the current workspace, and answers
 * lookups from them. The setters store new state before they emit, and emit only for what changed,
 * so a receiver that asks back gets the new state. An id that matches no screen is kept all the
 * same: `focused()` is then empty and `active()` falls back to the primary screen.
 */
#include <PellmoraDesktop/Screens/Screens.h>

namespace Pellmora {

QRectF Screen::menuBarFrame() const
{
    return {frame.left(), frame.top() + menuBarTop, frame.width(), menuBarHeight};
}

std::optional<QRectF> Screen::notch() const
{
    if (notchWidth <= 0)
        return std::nullopt;
    return QRectF(frame.center().x() - notchWidth / 2, frame.top() + menuBarTop, notchWidth, menuBarHeight);
}

bool Screen::contains(QPointF point) const
{
    // Half-open, so a point on the edge between two adjoining screens belongs to just one of them.
    return point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top()
           && point.y() < frame.bottom();
}

std::optional<Screen> Screens::primary() const
{
    return m_screens.isEmpty() ? std::nullopt : std::optional(m_screens.first());
}

std::optional<Screen> Screens::find(std::uint32_t id) const
{
    const auto found = std::ranges::find(m_screens, id, &Screen::id);
    return found == m_screens.end() ? std::nullopt : std::optional(*found);
}

std::optional<Screen> Screens::at(QPointF point) const
{
    const auto found = std::ranges::find_if(m_screens, [&](const Screen& screen) { return screen.contains(point); });
    return found == m_screens.end() ? std::nullopt : std::optional(*found);
}

std::optional<Screen> Screens::active() const
{
    const auto screen = find(m_activeID);
    return screen ? screen : primary();
}

QRectF Screens::flipped(const QRectF& frame) const
{
    // The bottom edge becomes the origin: with the primary screen's bottom at 1000, a frame from
    // 100 to 150 becomes one from 850 to 900.
    return {flipped(frame.bottomLeft()), frame.size()};
}

QPointF Screens::flipped(QPointF point) const
{
    return {point.x(), primary().value_or(Screen{}).frame.bottom() - point.y()};
}

void Screens::setScreens(QList<Screen> screens)
{
    if (screens == m_screens)
        return;
    // Ids are compared, so a screen that only changes its size is reported by `changed()` alone.
    const std::uint32_t before = active().value_or(Screen{}).id;
    const std::uint32_t focusedBefore = focused().value_or(Screen{}).id;
    m_screens = std::move(screens);
    Q_EMIT changed();
    if (active().value_or(Screen{}).id != before)
        Q_EMIT activeScreenChanged();
    if (focused().value_or(Screen{}).id != focusedBefore)
        Q_EMIT focusedScreenChanged();
}

void Screens::setActiveScreen(std::uint32_t id)
{
    const auto before = active();
    const auto focusedBefore = focused();
    m_activeID = id;
    if (active() != before)
        Q_EMIT activeScreenChanged();
    if (focused() != focusedBefore)
        Q_EMIT focusedScreenChanged();
}

void Screens::setActiveSpace(Space space)
{
    if (std::exchange(m_space, space) != space)
        Q_EMIT activeSpaceChanged();
}

} // namespace Pellmora

#include "moc_Screens.cpp"
