#pragma once

namespace Pellmora {

class Cursor;
class DesktopTheme;
class EventHub;
class ForeignPresses;
class InputState;
class InstalledApplications;
class Launcher;
class Permissions;
class RunningApplications;
class Screens;
class UserSession;

/// Everything the desktop offers around the menu bar, live or fake. It owns nothing and is cheap to copy.
struct DesktopFacilities {
    EventHub& events;
    InputState& input;
    Cursor& cursor;
    Screens& screens;
    RunningApplications& applications;
    InstalledApplications& installedApplications;
    Launcher& launcher;
    UserSession& session;
    Permissions& permissions;
    DesktopTheme& theme;
    ForeignPresses& foreignPresses;
};

} // namespace Pellmora
