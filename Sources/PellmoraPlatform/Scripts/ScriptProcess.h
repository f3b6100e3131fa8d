#pragma once

#include <PellmoraPlatform/Scripts/ScriptOutcome.h>

#include <QStringList>

#include <chrono>
#include <stop_token>

/// The life of one script's process, from its start to the outcome.
namespace Pellmora::ScriptProcess {

/// Runs `path` to its end on the calling thread, in a process group of its own and with the null device for input.
/// When `timeout` passes or `stop` is requested the whole group is killed, and the output so far is kept.
[[nodiscard]] ScriptOutcome run(const QString& path, const QStringList& arguments, std::chrono::nanoseconds timeout,
                                std::stop_token stop);

} // namespace Pellmora::ScriptProcess
