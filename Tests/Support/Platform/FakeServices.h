/*
 * Keeps in memory what the program asks of hotkeys, the login item and the location. Tests read
 * the public fields to see what was asked, and set some of them to bring about failures. `press`,
 * `answer` and `locate` work in the other direction and report events to the program.
 */
#pragma once

#include <PellmoraPlatform/Hotkeys/GlobalHotkeyBackend.h>
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyError.h>
#include <PellmoraPlatform/Installation/LoginItemControlling.h>
#include <PellmoraPlatform/Location/LocationManaging.h>

#include <set>

/// Stand-ins for the system behind hotkeys, the login item and the location.
namespace Pellmora::Testing {

class FakeHotkeyBackend final : public GlobalHotkeyBackend {
public:
    void setCallbacks(Callbacks newCallbacks) override { callbacks = std::move(newCallbacks); }

    void registerShortcut(const KeyShortcut& shortcut, ID id) override
    {
        // Only the key code counts here, so a taken key is refused with any modifiers.
        if (takenKeyCodes.contains(shortcut.keyCode))
            throw GlobalHotkeyError(GlobalHotkeyError::Kind::registrationFailed, 10);
        // `emplace` leaves an existing entry alone: a second shortcut under the same ID is not
        // stored until the first is unregistered.
        registered.emplace(id, shortcut);
    }

    void unregister(ID id) override
    {
        // A refused release leaves the shortcut in `registered`, so `press` still reaches it.
        if (refusesRelease)
            throw GlobalHotkeyError(GlobalHotkeyError::Kind::unregistrationFailed, 2);
        registered.erase(id);
    }

    void finish() override { ++finishes; }

    /// The user presses and releases the keys.
    void press(const KeyShortcut& shortcut) const
    {
        // Walks a copy, because a callback may register or unregister shortcuts, and erasing the
        // current entry would invalidate the iterator.
        for (const auto& [id, held] : auto(registered)) {
            // The list holds copies of both callbacks, so one that calls `setCallbacks` does not
            // destroy itself while it runs. For each ID, `onKeyDown` comes before `onPressed`.
            for (const auto& callback : {callbacks.onKeyDown, callbacks.onPressed}) {
                if (callback && held.hasSameKeys(shortcut))
                    callback(id);
            }
        }
    }

    Callbacks callbacks;
    std::map<ID, KeyShortcut> registered;
    std::set<quint16> takenKeyCodes; ///< By other programs.
    bool refusesRelease = false;
    int finishes = 0;
};

class FakeLoginItem final : public LoginItemControlling {
public:
    [[nodiscard]] LoginItemStatus status() const override { return current; }

    void setEnabled(bool enabled) override
    {
        // A refusal throws before the status changes, so `current` keeps its old value.
        if (refusal)
            throw Error(*refusal);
        current = enabled ? LoginItemStatus::enabled : LoginItemStatus::disabled;
    }

    void openSystemSettings() override { ++settingsOpened; }

    LoginItemStatus current = LoginItemStatus::disabled;
    std::optional<QString> refusal;
    int settingsOpened = 0;
};

class FakeLocationManager final : public LocationManaging {
public:
    [[nodiscard]] LocationAuthorization authorization() override { return current; }
    // Only counts the request. The status changes when the test calls `answer`.
    void requestAuthorization() override { ++requests; }
    void startUpdates() override { isUpdating = true; }
    void stopUpdates() override { isUpdating = false; }

    // `current` is assigned before the report goes out, so a listener that asks for
    // `authorization()` gets the new value.
    void answer(LocationAuthorization authorization) { reportAuthorization(current = authorization); }
    void locate(TriggerFacts::Coordinate coordinate) { reportLocation(coordinate); }

    LocationAuthorization current = LocationAuthorization::notDetermined;
    int requests = 0;
    bool isUpdating = false;
};

} // namespace Pellmora::Testing
