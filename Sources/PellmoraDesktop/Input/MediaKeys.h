#pragma once

#include <QObject>

namespace Pellmora {

/// The keyboard's volume and brightness keys, for a part that shows its own indicator. The volume keys can be taken
/// over: each press waits for an answer, and one that isn't handled goes on to the focused program as if nobody had
/// looked. The brightness keys are only listened to; the desktop still acts on them.
///
/// Of all keys, only these are looked at, and only their press and the modifiers held with it are reported.
class MediaKeys : public QObject {
    Q_OBJECT

public:
    enum class VolumeKey { up, down, mute };

    /// False when the desktop refused, for example because another program holds them.
    [[nodiscard]] virtual bool grabVolumeKeys() = 0;
    virtual void releaseVolumeKeys() = 0;
    [[nodiscard]] virtual bool listenToBrightnessKeys() = 0;
    virtual void stopListeningToBrightnessKeys() = 0;

    /// Answers the volume key press reported last. A press left unanswered for long goes on to the focused program.
    virtual void answer(bool handled) = 0;

Q_SIGNALS:
    /// `fine` when Alt and Shift are both held.
    void volumeKeyPressed(MediaKeys::VolumeKey key, bool fine);
    void brightnessKeyPressed();
    /// The volume keys could not be grabbed again after the keyboard's layout changed.
    void volumeKeysLost();
};

} // namespace Pellmora
