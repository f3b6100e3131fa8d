#pragma once

#include <PellmoraFoundation/Hook.h>

#include <QObject>
#include <QPointF>

class QWheelEvent;
class QWindow;

namespace Pellmora {

class ForeignPresses;

/// One step of a scroll over the island, turned so that positive values go right and up whichever way the device
/// scrolls the content.
struct ShelfScrollSample {
    enum class Phase { none, began, changed, ended };

    double right = 0;
    double up = 0;
    bool isPrecise = false; ///< From a touchpad, in pixels, rather than a wheel's notches.
    Phase phase = Phase::none;
    bool isMomentum = false; ///< The glide after the fingers have left the touchpad.

    bool operator==(const ShelfScrollSample&) const = default;

    [[nodiscard]] static ShelfScrollSample of(const QWheelEvent& event);
};

/// What the shelf hears of presses and keys beyond its views: presses in other programs and in this program's other
/// windows, which close the shelf, presses on its panels, and Escape. It hears nothing until `start()`.
class ShelfPanelInput final : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        /// Whether the window is one of the shelf's panels.
        Hook<bool(const QWindow&)> isPanel;
        /// Whether the island of the panel is drawn at that point of the desktop; a scroll elsewhere is ignored.
        Hook<bool(const QWindow& panel, QPointF point)> drawsIslandAt;
    };

    ShelfPanelInput(ForeignPresses& foreign, Hooks hooks);
    ~ShelfPanelInput() override;

    /// Never twice: a second call changes nothing.
    void start();
    void stop();
    [[nodiscard]] bool isRunning() const { return m_running; }

    /// In points from the top left of the whole desktop.
    [[nodiscard]] QPointF pointerLocation() const;

Q_SIGNALS:
    /// A left or right press in another program, or in a window of this one that is no panel.
    void pressedOutside();
    /// A left or right press on a panel. The panel's views get the press as well.
    void pressedOnPanel();
    /// Escape on a panel whose focus is not in a text field. The key goes no further; in a text field it goes on to
    /// the field alone.
    void escapePressed();
    /// A scroll over the island of a panel.
    void scrolled(const QWindow& panel, const ShelfScrollSample& sample);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    ForeignPresses& m_foreign;
    Hooks m_hooks;
    bool m_running = false;
};

} // namespace Pellmora
