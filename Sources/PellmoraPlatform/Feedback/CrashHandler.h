#pragma once

#include <QString>

/// Leaves a short report when the program dies of a fault: its version, the signal, and the stack of the failing
/// thread. The process then ends just as it would have, core dump included. Nothing is sent anywhere.
namespace Pellmora::CrashHandler {

/// Call it once, on the main thread. The folder is created when there is a report to put into it.
void install(const QString& folder, const QString& version);

} // namespace Pellmora::CrashHandler
