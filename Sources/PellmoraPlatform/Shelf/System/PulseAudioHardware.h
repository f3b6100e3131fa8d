/*
 * Fits the blocking sound server client to the interface through which the system monitor reads
 * and sets the output.
 */
#pragma once

#include <PellmoraPlatform/Shelf/System/PulseAudioClient.h>
#include <PellmoraPlatform/Shelf/System/ShelfAudioHardware.h>

namespace Pellmora {

/// The default sink of PulseAudio or PipeWire.
class PulseAudioHardware final : public ShelfAudioHardware {
public:
    [[nodiscard]] ShelfAudioReading readAudio() override;
    [[nodiscard]] std::optional<ShelfAudioReading> setVolume(double level) override;
    [[nodiscard]] std::optional<ShelfAudioReading> setMuted(bool muted) override;

private:
    // Kept between calls, so that reads and writes share one connection.
    PulseAudioClient m_client;
};

} // namespace Pellmora
