#pragma once

#include <PellmoraDesktop/Input/MediaKeys.h>
#include <PellmoraFoundation/Clock.h>

#include <xcb/xcb.h>

#include <memory>
#include <optional>
#include <vector>

namespace Pellmora {

class X11Connection;

/// The volume keys as synchronous grabs on the root window: the keyboard waits while a press is answered, then the
/// press is either swallowed or replayed to the focused window. The brightness keys come as XInput2 raw presses. It
/// keeps a connection of its own, so that its grabs and event selection leave everyone else's alone.
class X11MediaKeys final : public MediaKeys {
    Q_OBJECT

public:
    explicit X11MediaKeys(Clock& clock);
    ~X11MediaKeys() override;

    [[nodiscard]] bool grabVolumeKeys() override;
    void releaseVolumeKeys() override;
    [[nodiscard]] bool listenToBrightnessKeys() override;
    void stopListeningToBrightnessKeys() override;
    void answer(bool handled) override;

private:
    struct VolumeCode {
        xcb_keycode_t code = 0;
        VolumeKey key = VolumeKey::up;
    };

    [[nodiscard]] bool connect();
    void remap();
    void readKeyCodes();
    void handle(const xcb_generic_event_t& event);
    void allow(bool handled);

    Clock& m_clock;
    std::unique_ptr<X11Connection> m_x11;
    std::vector<VolumeCode> m_volumeCodes;
    std::vector<xcb_keycode_t> m_brightnessCodes;
    std::optional<std::uint8_t> m_inputOpcode;
    bool m_grabbed = false;
    bool m_listening = false;
    /// The time of the press that waits for its answer.
    std::optional<xcb_timestamp_t> m_waiting;
    Clock::Alarm m_answerLimit;
};

} // namespace Pellmora
