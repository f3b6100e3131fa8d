/*
 * Passes reads to the client, and follows each successful write with a fresh reading that must
 * confirm it.
 */
#include <PellmoraPlatform/Shelf/System/PulseAudioHardware.h>

#include <PellmoraCore/Shelf/System/ShelfVolumeRules.h>

namespace Pellmora {

ShelfAudioReading PulseAudioHardware::readAudio()
{
    return m_client.readOutput();
}

std::optional<ShelfAudioReading> PulseAudioHardware::setVolume(double level)
{
    // The reading is compared with the held value, so asking for 1.4 is confirmed by a reading of
    // 1.
    const double target = ShelfVolumeRules::clampedLevel(level);
    if (!m_client.writeVolume(target))
        return std::nullopt;
    const ShelfAudioReading reading = m_client.readOutput();
    return ShelfVolumeRules::confirmsVolume(reading, target) ? std::optional(reading) : std::nullopt;
}

std::optional<ShelfAudioReading> PulseAudioHardware::setMuted(bool muted)
{
    if (!m_client.writeMute(muted))
        return std::nullopt;
    const ShelfAudioReading reading = m_client.readOutput();
    // If the sink has gone meanwhile, muted is absent and equals neither state.
    return reading.muted == muted ? std::optional(reading) : std::nullopt;
}

} // namespace Pellmora
