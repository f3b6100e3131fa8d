/*
 * Finds camera use by following the open descriptors of the running processes, and microphone use
 * by asking the sound server for its recordings.
 */
#include <PellmoraPlatform/Shelf/System/DeviceUseProbe.h>

#include <PellmoraFoundation/Literals.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Pellmora::DeviceUseProbe {

bool cameraInUse(const CameraPlaces& places)
{
    const QDir processes(places.processes);
    for (const QString& process : processes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The process list also holds folders such as "sys", which are no processes; only names
        // made of digits are.
        if (!std::ranges::all_of(process, [](QChar c) { return c.isDigit(); }))
            continue;
        // Another user's descriptors can't be read; those processes simply don't count.
        const QDir descriptors(processes.filePath(process + u"/fd"_s));
        // Without QDir::System, Qt would leave out the descriptors that lead to device nodes.
        for (const QString& descriptor : descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = QFileInfo(descriptors.filePath(descriptor)).symLinkTarget();
            // A prefix is enough, so "/dev/video0" and "/dev/video2" both match.
            if (!target.isEmpty() && target.startsWith(places.devicePrefix))
                return true;
        }
    }
    return false;
}

bool microphoneInUse(PulseAudioClient& server, qint64 self)
{
    // A recording without a process id differs from `self` and so counts as another program's.
    const auto recordings = server.recordings();
    return recordings && std::ranges::any_of(*recordings, [self](const PulseAudioClient::Recording& recording) {
               return !recording.corked && !recording.fromMonitor && recording.processID != self;
           });
}

} // namespace Pellmora::DeviceUseProbe
