#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

/// Changes the desktop's own settings, through `gsettings`. Everything here throws `Error` unless the desktop has the
/// setting and keeps the new value.
namespace Pellmora::DesktopSettings {

Task<> setDarkMode(bool dark);

Task<> setDesktopIcons(bool shown);
Task<> toggleDesktopIcons();

} // namespace Pellmora::DesktopSettings
