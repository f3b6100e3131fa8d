#pragma once

#include <PellmoraDesktop/Applications/DesktopApplication.h>

#include <optional>

namespace Pellmora {

class Defaults;
class DockPresence;
class RunningApplications;

/// Makes Pellmora the application in front, so that its short menus replace another's long ones and leave the room to
/// the status items.
class MenuBarOwnership {
public:
    MenuBarOwnership(RunningApplications& applications, DockPresence& dock, const Defaults& defaults);

    [[nodiscard]] bool isTaken() const { return m_isTaken; }

    /// False when the menu bar hides by itself, or the desktop refuses.
    bool take();
    void giveBack(bool reactivatingPrevious);

private:
    RunningApplications& m_applications;
    DockPresence& m_dock;
    const Defaults& m_defaults;
    bool m_isTaken = false;
    std::optional<DesktopApplication> m_previousApplication;
};

} // namespace Pellmora
