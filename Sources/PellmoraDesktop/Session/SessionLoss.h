#pragma once

#include <QObject>

namespace Pellmora {

/// Tells when the session bus or the X server goes away under the program. There is at most one at a time, on the main
/// thread.
class SessionLoss final : public QObject {
    Q_OBJECT

public:
    /// Call it before any thread starts.
    static void prepareProcess();

    SessionLoss();
    ~SessionLoss() override;

Q_SIGNALS:
    void busLost();

    /// The last chance to save anything: the process ends with status 1 when the receivers return. The event loop never
    /// runs again, and no object is destroyed.
    void displayLost();
};

} // namespace Pellmora
