#pragma once

#include <QPointer>
#include <QQuickItem>

namespace Pellmora {

/// Records key combinations for as long as it has the keyboard, ahead of every shortcut of this or another program.
/// Escape, Tab, a click elsewhere and the loss of the keyboard cancel it.
class KeyCapture : public QQuickItem {
    Q_OBJECT

public:
    explicit KeyCapture(QQuickItem* parent = nullptr);
    ~KeyCapture() override;

Q_SIGNALS:
    /// The fields of a `KeyShortcut`. Recording goes on, so the owner can refuse it.
    void recorded(int keyCode, int modifiers, const QString& displayKey);
    /// Comes from the event loop.
    void cancelled();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void begin();
    void end();
    void cancel();
    void take(const QKeyEvent& event);

    QPointer<QWindow> m_recordingIn;
};

} // namespace Pellmora
