/*
 * Replaces the desktop's services with objects that a test can steer and inspect. Each fake
 * derives from the real interface and either answers from public fields, records requests in
 * lists, or opens the base class's setters to the test. `FakeFacilities` owns one of each and
 * bundles them for the code under test. Most fakes are independent of one another; `userDoes` is
 * what keeps the cursor, the input state and the events in step.
 */
#pragma once

#include <PellmoraDesktop/Applications/InstalledApplications.h>
#include <PellmoraDesktop/Applications/Launcher.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/Input/Cursor.h>
#include <PellmoraDesktop/Input/EventHub.h>
#include <PellmoraDesktop/Input/InputState.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraDesktop/Session/Permissions.h>
#include <PellmoraDesktop/Session/UserSession.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraFoundation/Clock.h>
#include <Support/Desktop/FakeForeignPresses.h>

#include <map>
#include <set>

/// A desktop without a display, in which the test plays the user and the system.
namespace Pellmora::Testing {

// Delivers events as the real hub does, but grants or refuses demands for them by a flag.
class FakeEventHub final : public EventHub {
public:
    using EventHub::demand;

    bool refusesTaps = false;

private:
    // The answer doesn't depend on what is demanded. It is given when a demand is met, so set
    // `refusesTaps` before the code under test asks.
    bool meet(const Demand&) override { return !refusesTaps; }
};

/// The user's hands. They have been at rest for an hour.
class FakeInputState final : public InputState {
public:
    // The clock is kept by reference and must outlive this object.
    explicit FakeInputState(const Clock& clock);

    [[nodiscard]] KeyModifiers modifiers() const override { return heldModifiers; }
    [[nodiscard]] MouseButtons pressedButtons() const override { return heldButtons; }
    [[nodiscard]] bool isKeyHeld() const override { return holdsKey; }
    // Measured on the given clock, so it grows only as that clock advances.
    [[nodiscard]] Duration timeSinceLast(InputEventType type) const override;

    /// Takes over the event's time, modifiers and button.
    void record(const InputEvent& event);

    // Overwritten by each recorded event, so a value set by hand lasts until the next one.
    KeyModifiers heldModifiers;
    MouseButtons heldButtons;
    // Set by the test alone: `record` doesn't change it, not even for a key press.
    bool holdsKey = false;

private:
    const Clock& m_clock;
    // Stands in as the last time for types that have no entry in `m_lastSeen`.
    Instant m_watchedSince;
    std::map<InputEventType, Instant> m_lastSeen;
};

// Separates the program's moves from the user's: `warps` lists only calls of `warp`, while
// `userDoes` writes `position` directly.
class FakeCursor final : public Cursor {
public:
    [[nodiscard]] QPointF location() const override { return position; }
    // The inner assignment moves the cursor first, and its result is what gets listed.
    void warp(QPointF location) override { warps.append(position = location); }
    void hide() override { ++hideDepth; }
    void show() override { --hideDepth; }

    // The middle of the initial screen, 1440 / 2 by 900 / 2.
    QPointF position{720, 450};
    QList<QPointF> warps;
    // Zero when hides and shows balance, positive while hidden, and negative after a show too
    // many.
    int hideDepth = 0;
};

/// Starts with one screen of 1440 by 900 points, whose id is 1.
class FakeScreens final : public Screens {
public:
    FakeScreens();

    // Only builds a description; it takes effect once passed to `setScreens`.
    [[nodiscard]] static Screen screen(std::uint32_t id, const QRectF& frame, double notchWidth = 0);

    using Screens::setActiveScreen;
    using Screens::setActiveSpace;
    using Screens::setScreens;
    using Screens::Space;
};

/// This application has the real process id. A process that was never described is "test.process<id>".
class FakeRunningApplications final : public RunningApplications {
public:
    FakeRunningApplications();

    // Static, so that the constructor can use it for the base class before this object exists.
    [[nodiscard]] static DesktopApplication application(std::int32_t processID, const QString& bundleIdentifier,
                                                        const QString& name = {});

    /// Starts an application with one window, and ends it.
    DesktopApplication launch(std::int32_t processID, const QString& bundleIdentifier, const QString& name = {});
    // The entry in `descriptions` remains, so the process id keeps its name if a window of it
    // appears later.
    void quit(std::int32_t processID) { removeWindow(processID); }
    using RunningApplications::setFrontmost;

    bool activate(std::int32_t processID) override;
    bool setActivationPolicy(ActivationPolicy policy) override;

    // Filled by `launch`; a test can also put in a process before it has any window.
    QHash<std::int32_t, DesktopApplication> descriptions;
    // Every attempt in order, including those that returned false.
    QList<std::int32_t> activations;
    // Makes `setActivationPolicy` return false without changing anything.
    bool refusesPolicyChanges = false;

private:
    [[nodiscard]] DesktopApplication describe(std::int32_t processID, const QStringList& windowClasses) override;
};

// Offers exactly the list that the test fills in, which is empty at first.
class FakeInstalledApplications final : public InstalledApplications {
public:
    [[nodiscard]] QList<InstalledApplication> all() const override { return applications; }

    QList<InstalledApplication> applications;
};

/// Records what it is asked for.
class FakeLauncher final : public Launcher {
public:
    // The comma operator records the request and then returns `succeeds`, so a failed request is
    // listed as well.
    bool open(const QUrl& url) override { return opened.append(url), succeeds; }
    void reveal(const QString& path) override { revealed.append(path); }
    bool openApplication(const QString& identifier) override { return openedApplications.append(identifier), succeeds; }
    bool start(const QString& executablePath) override { return started.append(executablePath), succeeds; }

    // Shared by the three calls that return a result; `reveal` has none to report.
    bool succeeds = true;
    QList<QUrl> opened;
    QStringList revealed;
    QStringList openedApplications;
    QStringList started;
};

// Lets a test lock the session, switch it away or put the machine and its screens to sleep by
// calling the base class's own setters.
class FakeUserSession final : public UserSession {
public:
    using UserSession::setActive;
    using UserSession::setLocked;
    using UserSession::setMachineAwake;
    using UserSession::setScreensAwake;
};

// Grants whatever isn't listed in `denied`, so a fresh fake has every permission.
class FakePermissions final : public Permissions {
public:
    [[nodiscard]] bool isGranted(Permission permission) const override { return !denied.contains(permission); }
    // Only recorded. The permission stays denied until the test takes it out of `denied`, which
    // plays the user's consent.
    void request(Permission permission) override { requests.append(permission); }
    void openSettings(Permission permission) override { openedSettings.append(permission); }

    std::set<Permission> denied;
    QList<Permission> requests;
    QList<Permission> openedSettings;
};

// Appearance changes go through the base class's setters, so the test plays the system's settings.
class FakeTheme final : public DesktopTheme {
public:
    using DesktopTheme::setDark;
    using DesktopTheme::setHasCompositor;
    using DesktopTheme::setReducesMotion;
};

/// One of each fake.
struct FakeFacilities {
    // Only the input state uses the clock, which must outlive this object.
    explicit FakeFacilities(const Clock& clock);

    // Hands out the fakes below as one bundle; the test goes on steering them through the fields.
    [[nodiscard]] DesktopFacilities facilities();

    /// Real input: it moves the cursor, shows in the input state and reaches the taps.
    void userDoes(const InputEvent& event);

    FakeEventHub events;
    FakeInputState input;
    FakeCursor cursor;
    FakeScreens screens;
    FakeRunningApplications applications;
    FakeInstalledApplications installedApplications;
    FakeLauncher launcher;
    FakeUserSession session;
    FakePermissions permissions;
    FakeTheme theme;
    FakeForeignPresses foreignPresses;
};

} // namespace Pellmora::Testing
