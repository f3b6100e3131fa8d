/*
 * Receives pointer events, sorts them by where they fall on the menu bar, and turns them into
 * section commands or secondary bar toggles through the hooks. A command's outcome comes back
 * separately through sectionsFinished, which joins it with the pending source into a session. The
 * session is what automatic hiding works on: a click outside, an application change or a departed
 * pointer is put to the rehide rules and acted on after a delay. Alarms carry the delayed checks,
 * and observable fields change through publish.
 */
#include <PellmoraApp/Reveal/RevealModel.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Reveal/RevealRules.h>
#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraPlatform/Discovery/MenuBarGeometryProbe.h>
#include <PellmoraPlatform/Discovery/WindowListing.h>
#include <PellmoraPlatform/Reveal/PointerMonitoring.h>

namespace Pellmora {
namespace {

/// Moves and scrolls come in floods, and one reading of the window list serves them all for this long.
constexpr auto geometryLifetime = 500ms;

RevealModel::Probe liveProbe(const Screens& screens, const MenuBarFacilities& menuBar)
{
    const MenuBarGeometryProbe probe(screens, menuBar.accessibility);
    const BarWindowListing windows(menuBar.windows);
    // The lambdas hold copies of the two local objects, which are gone once this function returns.
    return {.bar = [=](QPointF point) { return probe.bar(point); },
            .geometry = [=](QPointF point) { return probe.snapshot(point, windows); }};
}

} // namespace

RevealModel::RevealModel(PointerMonitoring& monitor, Probe probe, Clock& clock, Hooks hooks)
    : m_monitor(monitor)
    , m_probe(std::move(probe))
    , m_clock(clock)
    , m_hooks(std::move(hooks))
{
    m_monitor.setReceiver([this](const MenuBarPointerEvent& event) { handle(event); });
}

RevealModel::RevealModel(PointerMonitoring& monitor, const Screens& screens, const MenuBarFacilities& menuBar,
                         Clock& clock, Hooks hooks)
    : RevealModel(monitor, liveProbe(screens, menuBar), clock, std::move(hooks))
{
}

RevealModel::~RevealModel()
{
    // The receiver captures this, so it must be removed before the model goes away.
    m_monitor.setReceiver(std::nullopt);
}

// Only the field determines T, which lets callers pass std::nullopt or a plain value for an
// optional. The signal comes after the assignment, so its receivers read the new value, and an
// equal value emits nothing.
template <typename T>
void RevealModel::publish(T& field, std::type_identity_t<T> value)
{
    if (std::exchange(field, value) != value)
        Q_EMIT changed();
}

void RevealModel::apply(const RevealPreferences& preferences, bool active, bool commandDragShowsAll)
{
    m_preferences = preferences;
    m_active = active;
    m_commandDragShowsAll = commandDragShowsAll;
    // needsEvents reads the three fields just stored. While it holds, monitoring is refreshed even
    // if already running, because the need for move events may have changed.
    if (needsEvents())
        updatePointerMonitoring();
    else
        stop();
}

void RevealModel::stop()
{
    // The monitor stops first, because endSession refreshes monitoring as long as it is running.
    // An open drag is ended here since its release will no longer be heard.
    m_monitor.stop();
    endCommandDrag();
    endSession();
}

void RevealModel::sectionsFinished(std::optional<SectionVisibility> result)
{
    // The source is used up whatever the result, so that a failed command can't lend it to a later
    // one. A reveal without a source leaves the present session as it is.
    const auto source = std::exchange(m_pendingSource, std::nullopt);
    if (!result || result == SectionVisibility::collapsed)
        endSession();
    else if (source)
        publish(m_session, RevealSession{*source, m_clock.now()});
    updatePointerMonitoring();
}

void RevealModel::endSession()
{
    m_hoverCheck = m_leaveCheck = m_rehideCheck = nullptr;
    m_hover.reset(); // Left armed without its check, the tracker would ignore the pointer until it had left the zone.
    publish(m_session, std::nullopt);
    if (m_monitor.isRunning())
        updatePointerMonitoring();
}

void RevealModel::applicationActivated(std::int32_t processID)
{
    if (m_active)
        considerRehide(RehideCauses::ApplicationActivated{m_hooks.ownsRevealedItem(processID)}, m_clock.now());
}

bool RevealModel::isEmptyMenuBarSpace(QPointF point) const
{
    return !isExcluded(point) && isInBar(point) && spot(point) == MenuBarSpot::empty;
}

bool RevealModel::clickTogglesBar(QPointF point) const
{
    return m_active && m_monitor.isRunning() && m_preferences.clickEmptySpace && m_hooks.usesBar(point)
           && isEmptyMenuBarSpace(point);
}

void RevealModel::handle(const MenuBarPointerEvent& event)
{
    if (!m_active)
        return;
    // Kept for the alarms, which fire without an event of their own and need the latest position.
    m_pointer = event.location;
    using Kind = MenuBarPointerEvent::Kind;
    switch (event.kind) {
    case Kind::leftDown:
    case Kind::rightDown: return pressed(event, event.kind == Kind::leftDown);
    case Kind::leftUp:
    case Kind::rightUp: return released(event);
    case Kind::moved: return moved(event);
    case Kind::scroll: return scrolled(event);
    }
}

void RevealModel::pressed(const MenuBarPointerEvent& event, bool primary)
{
    const QPointF point = event.location;
    m_outsideClickAt.reset();
    if (isExcluded(point))
        return;
    if (!isInBar(point)) {
        // The press is only noted here; the decision waits for the release. Either button counts,
        // because the test for the primary one comes later.
        m_outsideClickAt = event.time;
        return;
    }
    if (!primary)
        return;

    if (event.commandHeld && m_commandDragShowsAll && spot(point) == MenuBarSpot::item) {
        // The flag pairs this call with the one in endCommandDrag, so the owner hears of an end
        // only after a beginning.
        m_commandDragging = true;
        return m_hooks.onCommandDrag(true);
    }
    if (!m_preferences.clickEmptySpace || spot(point) != MenuBarSpot::empty)
        return;
    // A toggle that succeeds returns no refusal and thereby clears the last issue. In the other
    // branch the source is given only when collapsed, because a click that hides the items starts
    // no session.
    if (m_hooks.usesBar(point))
        publish(m_lastIssue, m_hooks.toggleBar(RevealSource::emptySpaceClick));
    else
        command(SectionCommand::toggleHidden,
                isCollapsed() ? std::optional(RevealSource::emptySpaceClick) : std::nullopt);
}

void RevealModel::released(const MenuBarPointerEvent& event)
{
    endCommandDrag();
    // The rule gets the time of the press: pressed at 10.0 s and released at 10.4 s, the click
    // counts as 10.0 s.
    if (const auto pressedAt = std::exchange(m_outsideClickAt, std::nullopt))
        considerRehide(RehideCauses::Click{MenuBarSpot::outside, m_hooks.isOwnWindow(event.location)}, *pressedAt);
}

void RevealModel::scrolled(const MenuBarPointerEvent& event)
{
    const QPointF point = event.location;
    if (isExcluded(point) || !m_preferences.scroll || event.momentum || !isInBar(point))
        return;
    const auto geometry = recentGeometry(point);
    if (!geometry || !RevealRules::allowsScroll(point, *geometry))
        return;
    // Scroll events add up in the gesture, and most steps may yield no action yet.
    const auto action = m_scrollGesture.add(event.downward, event.time, event.continuous);
    if (!action)
        return;

    const bool reveals = action == ScrollRevealGesture::Action::reveal;
    if (m_hooks.usesBar(point)) {
        // The secondary bar has only a toggle, so its state is checked first; otherwise scrolling
        // on in the same direction would close what it had just opened.
        if (reveals ? !m_hooks.barShown() && isCollapsed() : m_hooks.barShown())
            publish(m_lastIssue, m_hooks.toggleBar(RevealSource::scroll));
    } else if (reveals && isCollapsed()) {
        command(SectionCommand::toggleHidden, RevealSource::scroll);
    } else if (!reveals && !isCollapsed()) {
        command(SectionCommand::collapse, std::nullopt);
    }
}

void RevealModel::moved(const MenuBarPointerEvent& event)
{
    const QPointF point = event.location;
    if (isExcluded(point)) {
        m_hoverCheck.reset();
        return m_hover.reset();
    }
    if (!m_preferences.hover)
        return;
    // During a hover reveal, moves only decide about leaving. An alarm already set is kept, so
    // leaving at 2.0 s and moving on outside at 2.1 s does not extend the grace period. Coming
    // back to the bar cancels it.
    if (isHoverReveal()) {
        if (isInBar(point))
            m_leaveCheck.reset();
        else if (!m_leaveCheck)
            scheduleLeaveCheck(event.time);
        return;
    }

    // Outside the bar or with items shown, no geometry is read, yet the tracker still hears of the
    // move as one outside the zone.
    const auto geometry = isCollapsed() && isInBar(point) ? recentGeometry(point) : std::nullopt;
    const bool inZone = geometry && RevealRules::allowsHover(point, *geometry);
    if (const auto due = m_hover.moved(point, inZone, event.time, fromSeconds(m_preferences.hoverDelay)))
        m_hoverCheck = m_clock.schedule(*due, [this] { checkHover(); });
}

void RevealModel::endCommandDrag()
{
    if (std::exchange(m_commandDragging, false))
        m_hooks.onCommandDrag(false);
}

void RevealModel::checkHover()
{
    // Measured anew instead of through recentGeometry, because the bar may have changed while the
    // pointer rested.
    const auto geometry = isInBar(m_pointer) ? m_probe.geometry(m_pointer) : std::nullopt;
    const bool inZone = geometry && RevealRules::allowsHover(m_pointer, *geometry);
    // The tracker is asked before the visibility, so it learns of the check even when the sections
    // are no longer collapsed.
    if (!m_hover.fire(m_pointer, inZone, m_clock.now(), fromSeconds(m_preferences.hoverDelay)) || !isCollapsed())
        return;
    if (m_hooks.usesBar(m_pointer)) {
        if (!m_hooks.barShown())
            publish(m_lastIssue, m_hooks.toggleBar(RevealSource::hover));
    } else if (!m_hooks.movesInProgress()) {
        command(SectionCommand::toggleHidden, RevealSource::hover);
    }
}

void RevealModel::scheduleLeaveCheck(Instant leftAt)
{
    m_leaveCheck = m_clock.schedule(m_clock.now() + RehideRules::leaveGrace, [this, leftAt] {
        // The pointer may have returned by now. If it hasn't, the rule is given the time of
        // leaving, not that of the alarm.
        if (!isInBar(m_pointer))
            considerRehide(RehideCauses::PointerLeftMenuBar{}, leftAt);
        // While this is set, moved schedules nothing; clearing it lets a later move outside try
        // again if the rule refused.
        m_leaveCheck.reset();
    });
}

void RevealModel::considerRehide(const RehideCause& cause, Instant at)
{
    if (!m_preferences.autoRehide || !m_session
        || !RehideRules::shouldRehide(cause, *m_session, at, m_hooks.blockers()))
        return;
    // The session is captured by value and compared when the alarm fires, so a reveal begun in
    // between isn't collapsed for an older cause. Blockers are asked again too, as a menu may have
    // opened since.
    m_rehideCheck = m_clock.schedule(m_clock.now() + RehideRules::settleDelay, [this, session = m_session] {
        if (m_session == session && !m_hooks.blockers().any())
            command(SectionCommand::collapse, std::nullopt);
    });
}

void RevealModel::command(SectionCommand command, std::optional<RevealSource> source)
{
    const auto refusal = m_hooks.unavailableReason();
    // A refusal keeps the command from running at all; success publishes an empty issue.
    publish(m_lastIssue, refusal ? refusal : m_hooks.perform(command, source));
}

bool RevealModel::needsEvents() const
{
    return m_active && (m_preferences.hasGesture() || m_preferences.autoRehide || m_commandDragShowsAll);
}

bool RevealModel::needsMoveEvents() const
{
    // Moves matter while a hover could reveal the items, and after it has, to notice the pointer
    // leaving. After a reveal by click they are not requested.
    return m_preferences.hover && (isCollapsed() || isHoverReveal());
}

void RevealModel::updatePointerMonitoring()
{
    if (!needsEvents())
        return;
    try {
        m_monitor.start(needsMoveEvents());
        publish(m_monitorError, std::nullopt);
    } catch (const Error& error) {
        publish(m_monitorError, L10n::error(error));
    }
}

bool RevealModel::isInBar(QPointF point) const
{
    const auto bar = m_probe.bar(point);
    return bar && RevealRules::isInBar(point, *bar);
}

MenuBarSpot RevealModel::spot(QPointF point) const
{
    const auto geometry = m_probe.geometry(point);
    // An unreadable bar gives a spot that is neither item nor empty, so presses there trigger
    // nothing.
    return geometry ? RevealRules::spot(point, *geometry) : MenuBarSpot::unknown;
}

std::optional<MenuBarGeometry> RevealModel::recentGeometry(QPointF point)
{
    const Instant now = m_clock.now();
    // A reading from 10.0 s serves at 10.4 s but not at 10.5 s. The bar test keeps it from
    // answering for another screen's menu bar.
    if (m_cached && now - m_cached->time < geometryLifetime && RevealRules::isInBar(point, m_cached->geometry.bar))
        return m_cached->geometry;
    auto geometry = m_probe.geometry(point);
    // A failed reading is not stored, so the next call measures again.
    if (geometry)
        m_cached = Measurement{*geometry, now};
    return geometry;
}

} // namespace Pellmora

#include "moc_RevealModel.cpp"
