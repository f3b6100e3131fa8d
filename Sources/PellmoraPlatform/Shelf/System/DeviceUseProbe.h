#pragma once

#include <PellmoraPlatform/Shelf/System/PulseAudioClient.h>

#include <QString>

/// Whether some program uses a camera or records from a microphone right now. Each question reads the system afresh and
/// blocks, so it is asked away from the main thread. What can't be read counts as not in use.
namespace Pellmora::DeviceUseProbe {

struct CameraPlaces {
    /// Where the processes are listed, one folder per process with its open files under "fd".
    QString processes = QStringLiteral("/proc");
    /// What the path of a video device node begins with.
    QString devicePrefix = QStringLiteral("/dev/video");
};

/// A process holding a video device node open.
[[nodiscard]] bool cameraInUse(const CameraPlaces& places);

/// A source output that is not corked, on a source that is not a sink's monitor, of a process other than `self`.
[[nodiscard]] bool microphoneInUse(PulseAudioClient& server, qint64 self);

} // namespace Pellmora::DeviceUseProbe
