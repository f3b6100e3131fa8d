/*
 * Probes cameras and microphones at the moment of each read; passing this program's process id
 * lets the microphone probe leave its own recordings out.
 */
#include <PellmoraShelf/Services/System/SystemShelfDeviceUseReader.h>

#include <QCoreApplication>

namespace Pellmora {

SystemShelfDeviceUseReader::SystemShelfDeviceUseReader(DeviceUseProbe::CameraPlaces places)
    : m_places(std::move(places))
    , m_server(std::make_unique<PulseAudioClient>())
{
}

SystemShelfDeviceUseReader::~SystemShelfDeviceUseReader() = default;

ShelfDeviceUse SystemShelfDeviceUseReader::read() const
{
    return {.camera = DeviceUseProbe::cameraInUse(m_places),
            .microphone = DeviceUseProbe::microphoneInUse(*m_server, QCoreApplication::applicationPid())};
}

} // namespace Pellmora
