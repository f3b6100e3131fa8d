#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

/// The default output of PulseAudio or PipeWire. Each call is a short connection of its own.
namespace Pellmora::AudioOutput {

/// False when there is no sound server, no output, or no answer.
Task<bool> toggleMute();

} // namespace Pellmora::AudioOutput
