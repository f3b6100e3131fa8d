#pragma once

#include <PellmoraDesktop/X11/X11Connection.h>
#include <Support/Live/RealInput.h>
#include <Support/Platform/RunningPellmora.h>

namespace Pellmora::Footprint {

/// Sample tray programs in a fresh home, the release program to host them, and a user whose input takes no time.
class Scene : public Testing::RunningPellmora {
public:
    static constexpr int usualSamples = 12;

    struct Key {
        std::uint16_t code = 0;
        Qt::KeyboardModifiers modifiers;
    };
    static constexpr Key secondaryBarKey{40, Qt::ControlModifier | Qt::AltModifier}; // K
    static constexpr Key searchKey{37, Qt::ControlModifier | Qt::AltModifier}; // L
    static constexpr Key settingsKey{43, Qt::ControlModifier}; // Comma
    static constexpr Key closeKey{13, Qt::ControlModifier}; // W
    static constexpr Key escapeKey{53, Qt::NoModifier};

    /// The first `hidden` of the samples are saved in the hidden section.
    explicit Scene(int samples = usualSamples, int hidden = 0);

    /// Starts Pellmora afresh, and waits until it has settled.
    void start();
    /// Debian's lxqt-panel with only a tray and a clock, in the bar's place.
    [[nodiscard]] static std::unique_ptr<Testing::ChildProcess> startYardstick();

    /// Leaves the pointer on Pellmora's own icon.
    void pointAtIcon() const;
    void click(Testing::RealInput::Button button = Testing::RealInput::Button::left) const;
    void press(Key key) const;
    void openIconMenu() const;
    void closeWindow(Key key) const;

    [[nodiscard]] bool showsAllItems() const { return std::ssize(shown()) == m_samples; }
    [[nodiscard]] bool showsOnlyVisibleItems() const { return std::ssize(shown()) == m_samples - m_hidden; }
    [[nodiscard]] bool showsSecondaryBar() const;
    /// Whether a window in the middle of the screen has drawn its content.
    [[nodiscard]] static bool showsWindow();

private:
    int m_samples;
    int m_hidden;
    std::unique_ptr<X11Connection> m_x11 = X11Connection::open();
};

} // namespace Pellmora::Footprint
