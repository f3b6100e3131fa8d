#pragma once

#include <QObject>
#include <QPointF>

namespace Pellmora {

/// Presses of the left or right mouse button that reach another program, heard without a grab: they go on to their
/// window unchanged. Presses on windows of this program are not reported; Qt delivers those.
class ForeignPresses : public QObject {
    Q_OBJECT

public:
    /// Nothing is reported until then.
    virtual void start() = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isRunning() const = 0;

    /// The pointer, in points from the top left of the whole desktop, read when asked.
    [[nodiscard]] virtual QPointF pointerLocation() const = 0;

Q_SIGNALS:
    void pressed(QPointF location);
};

} // namespace Pellmora
