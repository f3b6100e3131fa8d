#pragma once

#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraDesktop/MenuBar/Model/MenuBar.h>
#include <PellmoraDesktop/MenuBar/Services/BarAccessibility.h>
#include <PellmoraDesktop/MenuBar/Services/BarCapture.h>
#include <PellmoraDesktop/MenuBar/Services/BarEventPoster.h>
#include <PellmoraDesktop/MenuBar/Services/BarWindowList.h>
#include <PellmoraDesktop/MenuBar/Services/ClockItem.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>

namespace Pellmora {

/// The whole menu bar short of its windows: the model with its clock, following the screens, the theme and the
/// frontmost application, and the services that read it. On fake facilities it runs without a display.
class MenuBarSystem final : public QObject {
public:
    MenuBarSystem(const DesktopFacilities& desktop, Clock& clock, Defaults& defaults);

    [[nodiscard]] MenuBarFacilities facilities();
    [[nodiscard]] MenuBar& bar() { return m_bar; }
    [[nodiscard]] const MenuBar& bar() const { return m_bar; }
    [[nodiscard]] ClockItem& clockItem() { return m_clockItem; }

private:
    void announceSystemOwners(const QDateTime& launchDate);
    void followActiveScreen();
    void followTheme();
    void followMenuBarOwner();

    DesktopFacilities m_desktop;
    MenuBar m_bar;
    ClockItem m_clockItem;
    BarWindowList m_windows{m_bar};
    BarAccessibility m_accessibility{m_bar};
    BarCapture m_capture{m_bar};
    BarEventPoster m_poster;
};

} // namespace Pellmora
