#pragma once

#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraFoundation/Tasks/Task.h>
#include <PellmoraPlatform/Scripts/ScriptOutcome.h>

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Pellmora {

class Clock;
class Defaults;
class DockPresence;
class GlobalHotkeyService;
class InactiveMenuBarHiding;
class KeyboardHold;
class LoginItemControlling;
class PowerSourceMonitor;
class ShelfRuntime;
class TriggerSensors;
struct ShelfHost;
struct TriggerSensorHooks;
class ViewEngine;
class WidgetActing;
class WidgetInputReading;
class WidgetSealKeyProviding;

/// Everything through which the central model touches the world. It owns nothing: `LiveServices` holds the real things,
/// and tests hold fakes.
struct AppDependencies {
    Clock& clock;
    Defaults& defaults;
    DesktopFacilities desktop;
    MenuBarFacilities menuBar;
    QString supportFolder;
    ViewEngine& views;
    DockPresence& dockPresence;
    GlobalHotkeyService& hotkeyService;
    LoginItemControlling& loginItem;
    InactiveMenuBarHiding& inactiveHiding;
    PowerSourceMonitor* powerSource = nullptr;
    /// Without it, what is typed while a panel is on its way goes to whichever window has the keyboard.
    KeyboardHold* keyboardHold = nullptr;
    /// Without sensors, the triggers know only the facts that they are given.
    std::function<std::unique_ptr<TriggerSensors>(TriggerSensorHooks)> makeTriggerSensors{};
    /// Without it, the window server's load is read.
    std::function<Task<std::optional<double>>()> readSystemLoad{};
    /// How the triggers run their scripts. Without it, on this computer.
    std::function<Task<ScriptOutcome>(QString script)> runTriggerScript{};
    int systemMajorVersion = 26;
    /// Makes the shelf and its services, when it is first enabled. Without it, the shelf never runs.
    std::function<std::unique_ptr<ShelfRuntime>(ShelfHost host)> makeShelf{};

    /// Each has an inert twin, which stands in where it is null.
    WidgetActing* widgetActions = nullptr;
    WidgetInputReading* widgetInputs = nullptr;
    WidgetSealKeyProviding* widgetSealKeys = nullptr;

    /// False for an inert model, which neither starts up the menu bar nor watches or arranges it by itself.
    bool createsBoundariesOnLaunch = true;
};

} // namespace Pellmora
