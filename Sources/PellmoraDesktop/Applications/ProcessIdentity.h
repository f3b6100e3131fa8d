#pragma once

#include <PellmoraDesktop/Applications/DesktopApplication.h>
#include <PellmoraDesktop/Applications/InstalledApplications.h>

/// The one rule by which a process gets its bundle identifier: the id of the desktop entry that matches the process or
/// its window class, and otherwise the name of its program.
namespace Pellmora::ProcessIdentity {

/// The base name of what a command runs: under an interpreter, that of the script.
[[nodiscard]] QString programName(QStringList command);

/// The program decides before the window class does, since a status item is often there before any window.
[[nodiscard]] std::optional<InstalledApplication>
matchingEntry(const QList<InstalledApplication>& entries, const QString& program, const QStringList& windowClasses);

/// The launch alone: the process id, launch token and launch date.
[[nodiscard]] DesktopApplication launchOf(std::int32_t processID);

[[nodiscard]] DesktopApplication describe(std::int32_t processID, const QStringList& windowClasses,
                                          const InstalledApplications& installed);

} // namespace Pellmora::ProcessIdentity
