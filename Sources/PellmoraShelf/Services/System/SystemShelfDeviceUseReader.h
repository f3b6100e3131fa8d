#pragma once

#include <PellmoraPlatform/Shelf/System/DeviceUseProbe.h>
#include <PellmoraShelf/Services/ShelfDeviceUseReader.h>

#include <memory>

namespace Pellmora {

/// Cameras through the open files of every process, microphones through the sound server's recordings that are not of
/// this program.
class SystemShelfDeviceUseReader final : public ShelfDeviceUseReader {
public:
    explicit SystemShelfDeviceUseReader(DeviceUseProbe::CameraPlaces places = {});
    ~SystemShelfDeviceUseReader() override;

    [[nodiscard]] ShelfDeviceUse read() const override;

private:
    DeviceUseProbe::CameraPlaces m_places;
    /// Keeps its connection from one read to the next; reads from several threads take turns.
    std::unique_ptr<PulseAudioClient> m_server;
};

} // namespace Pellmora
