#pragma once

#include <PellmoraCore/Shelf/System/ShelfSystemSnapshot.h>

#include <optional>

namespace Pellmora {

/// The default output device, as the system monitor reads and sets it. Every call blocks; the monitor makes them one
/// after another on a worker of its own.
class ShelfAudioHardware {
public:
    virtual ~ShelfAudioHardware() = default;

    /// Never fails: an output that can't be read gives both values absent and both flags false.
    [[nodiscard]] virtual ShelfAudioReading readAudio() = 0;
    /// Sets the level, held to 0 to 1, and gives a fresh reading only when it shows the level within 0.01.
    [[nodiscard]] virtual std::optional<ShelfAudioReading> setVolume(double level) = 0;
    /// Gives a fresh reading only when it shows the state asked for.
    [[nodiscard]] virtual std::optional<ShelfAudioReading> setMuted(bool muted) = 0;
};

} // namespace Pellmora
