#pragma once

#include <PellmoraFoundation/Hook.h>

#include <QObject>
#include <QPointF>

class QWindow;

namespace Pellmora {

class ForeignPresses;

/// What the shelf hears of presses and keys beyond its views: presses in other programs and in this program's other
/// windows, which close the shelf, presses on its panels, and Escape. It hears nothing until `start()`.
class ShelfPanelInput final : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        /// Whether the window is one of the shelf's panels.
        Hook<bool(const QWindow&)> isPanel;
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

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    ForeignPresses& m_foreign;
    Hooks m_hooks;
    bool m_running = false;
};

} // namespace Pellmora
