#pragma once

#include <QObject>
#include <QPainterPath>

#include <cstdint>
#include <optional>

class QWindow;

namespace Pellmora {

class DesktopTheme;

/// Stacking levels; a higher level lies in front.
namespace WindowLevel {

inline constexpr int normal = 0;
inline constexpr int floating = 3;
inline constexpr int status = 25;
inline constexpr int shelf = 26; ///< In front of the menu bar strip and its items.
inline constexpr int popUpMenu = 101;

} // namespace WindowLevel

struct PanelOptions {
    int level = WindowLevel::floating;
    bool takesKeyboard = false; ///< Borrows the keyboard while it is shown.
    bool ignoresMouse = false;
};

/// Turns a window into a floating panel: borderless, translucent, on every workspace, and never making this
/// application the frontmost one. Create it before the window is first shown, then show and hide the window as usual.
class PanelWindow final : public QObject {
    Q_OBJECT

public:
    PanelWindow(QWindow& window, const DesktopTheme& theme, PanelOptions options = {});

    /// The outline of what the window draws, in its own coordinates. Clicks outside it pass through, and without a
    /// compositor the window is cut to it. Until one is set, it is the whole window.
    void setShape(const QPainterPath& shape);
    void setIgnoresMouse(bool ignores);

    /// Borrows the keyboard until `returnKeyboard()`, or until the window is hidden.
    void takeKeyboard();
    void returnKeyboard();

    /// The level of any window of this program: normal unless it is a panel or a menu.
    [[nodiscard]] static int levelOf(const QWindow& window);

Q_SIGNALS:
    /// The window has the keyboard now. Every key event that the server sends from now on comes after the news of it.
    void keyboardTaken();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void visibilityChanged(bool visible);
    [[nodiscard]] bool awaitsKeyboard() const;
    void raiseToLevel();
    void applyShape();

    QWindow& m_window;
    const DesktopTheme& m_theme;
    PanelOptions m_options;
    std::optional<QPainterPath> m_shape;
    std::optional<std::uint32_t> m_keyboardLender;
    bool m_wasFocused = false; ///< Since it was last shown.
};

} // namespace Pellmora
