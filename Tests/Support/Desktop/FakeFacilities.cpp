/*
 * Gives the fake desktop its behaviour: input is remembered, and applications come and go by
 * process id. `userDoes` is the way in for simulated input, and passes an event to the cursor, the
 * input state and the event hub in that order. Time comes from the clock handed in, so the test
 * decides how long the user has been idle.
 */
#include <Support/Desktop/FakeFacilities.h>

#include <unistd.h>

namespace Pellmora::Testing {

FakeInputState::FakeInputState(const Clock& clock)
    : m_clock(clock)
    , m_watchedSince(clock.now() - 1h)
{
}

Duration FakeInputState::timeSinceLast(InputEventType type) const
{
    const auto found = m_lastSeen.find(type);
    // A type never seen counts from an hour before construction: five minutes into a test, its
    // answer is 65 minutes.
    return m_clock.now() - (found == m_lastSeen.end() ? m_watchedSince : found->second);
}

void FakeInputState::record(const InputEvent& event)
{
    using enum InputEventType;
    m_lastSeen[event.type] = m_clock.now();
    heldModifiers = event.modifiers;
    // Only a press or release of the left button touches this flag; other events, drags included,
    // leave it alone.
    if (event.type == leftMouseDown || event.type == leftMouseUp)
        heldButtons.setFlag(MouseButton::left, event.type == leftMouseDown);
    if (event.type == rightMouseDown || event.type == rightMouseUp)
        heldButtons.setFlag(MouseButton::right, event.type == rightMouseDown);
    // Whatever other button was pressed is held as the center one.
    if (event.type == otherMouseDown || event.type == otherMouseUp)
        heldButtons.setFlag(MouseButton::center, event.type == otherMouseDown);
}

FakeScreens::FakeScreens()
{
    setScreens({screen(1, {0, 0, 1440, 900})});
}

Screen FakeScreens::screen(std::uint32_t id, const QRectF& frame, double notchWidth)
{
    // The visible frame loses the menu bar's height at the top, as y grows downwards.
    return {.id = id,
            .name = u"Screen %1"_s.arg(id),
            .frame = frame,
            .visibleFrame = frame.adjusted(0, Screen::menuBarHeight, 0, 0),
            .notchWidth = notchWidth};
}

FakeRunningApplications::FakeRunningApplications()
    : RunningApplications(application(getpid(), u"io.kestu.pellmora"_s, u"Pellmora"_s))
{
}

DesktopApplication FakeRunningApplications::application(std::int32_t processID, const QString& bundleIdentifier,
                                                        const QString& name)
{
    // The token depends on the process id alone, so launching again under the same id gives the
    // same token.
    return {.processID = processID,
            .bundleIdentifier = bundleIdentifier,
            .name = name.isEmpty() ? bundleIdentifier : name,
            .launchToken = u"launch-%1"_s.arg(processID)};
}

DesktopApplication FakeRunningApplications::launch(std::int32_t processID, const QString& bundleIdentifier,
                                                   const QString& name)
{
    // Described before the window is added, because `describe` answers from this map.
    descriptions[processID] = application(processID, bundleIdentifier, name);
    addWindow(processID, {});
    return find(processID).value();
}

bool FakeRunningApplications::activate(std::int32_t processID)
{
    // Recorded before the check, so attempts on processes that aren't running are listed too.
    activations.append(processID);
    if (!find(processID))
        return false;
    setFrontmost(processID);
    return true;
}

bool FakeRunningApplications::setActivationPolicy(ActivationPolicy policy)
{
    // A refusal never reaches the base class, so the policy stays as it was.
    return !refusesPolicyChanges && RunningApplications::setActivationPolicy(policy);
}

DesktopApplication FakeRunningApplications::describe(std::int32_t processID, const QStringList&)
{
    return descriptions.value(processID, application(processID, u"test.process%1"_s.arg(processID)));
}

FakeFacilities::FakeFacilities(const Clock& clock)
    : input(clock)
{
}

DesktopFacilities FakeFacilities::facilities()
{
    return {events,   input,   cursor,      screens, applications,  installedApplications,
            launcher, session, permissions, theme,   foreignPresses};
}

void FakeFacilities::userDoes(const InputEvent& event)
{
    using enum InputEventType;
    // Key events don't move the cursor, so their location is ignored.
    if (!InputEventTypes{keyDown, keyUp, flagsChanged}.contains(event.type))
        cursor.position = event.location;
    // Recorded before it is posted, so whoever receives the event already finds its buttons and
    // modifiers in the input state.
    input.record(event);
    events.post(event);
}

} // namespace Pellmora::Testing
