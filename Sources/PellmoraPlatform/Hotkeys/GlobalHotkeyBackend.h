#pragma once

#include <PellmoraCore/Hotkeys/KeyShortcut.h>

#include <cstdint>
#include <functional>

namespace Pellmora {

/// The system's registry of key combinations that work in every application. Refusals are `GlobalHotkeyError`s.
class GlobalHotkeyBackend {
public:
    using ID = std::uint32_t;

    /// Called on the main thread, some time after the event. Either may be empty.
    struct Callbacks {
        std::function<void(ID)> onPressed{}; ///< The combination was released after a press.
        std::function<void(ID)> onKeyDown{};
    };

    virtual ~GlobalHotkeyBackend() = default;

    /// The new callbacks hear nothing of events that happened before this call.
    virtual void setCallbacks(Callbacks callbacks) = 0;

    virtual void registerShortcut(const KeyShortcut& shortcut, ID id) = 0;

    /// An id that holds no registration is no error.
    virtual void unregister(ID id) = 0;

    /// Stops listening for events, provided that no registration is left.
    virtual void finish() = 0;
};

} // namespace Pellmora
