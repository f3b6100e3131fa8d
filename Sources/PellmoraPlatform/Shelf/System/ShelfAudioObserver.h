#pragma once

#include <QObject>

namespace Pellmora {

/// Tells when the output's volume or mute may have changed, and when another output became the default. Its signals
/// come on the main thread.
class ShelfAudioObserver : public QObject {
    Q_OBJECT

public:
    /// Reports a change once it has started listening, so that a first reading follows.
    virtual void start() = 0;
    virtual void stop() = 0;

Q_SIGNALS:
    void changed();
    void outputDeviceChanged();
};

} // namespace Pellmora
