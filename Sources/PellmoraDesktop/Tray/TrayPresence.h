#pragma once

#include <PellmoraDesktop/Applications/DesktopApplication.h>
#include <PellmoraDesktop/MenuBar/StatusItem.h>

#include <memory>

namespace Pellmora {

class Clock;
class RunningApplications;
class StatusBar;
class X11Connection;

/// What the icons of other programs are hosted with.
struct TrayDependencies {
    StatusBar& bar;
    RunningApplications& applications;
    Clock& clock;
    X11Connection& x11;
};

/// Keeps another program's icon on the bar, at its remembered place, and the program among the running applications.
class TrayPresence {
public:
    /// `identifier` tells the icons of one program apart.
    TrayPresence(const TrayDependencies& dependencies, std::int32_t processID, const QString& identifier);
    ~TrayPresence();
    Q_DISABLE_COPY_MOVE(TrayPresence)

    [[nodiscard]] StatusItem& item() const { return *m_item; }

    /// The application's name stands in for a missing title, and the title for a missing tool tip.
    void describe(const QString& title, const QString& toolTip);
    /// The application's icon stands in for a missing picture.
    void show(StatusImage image);

private:
    RunningApplications& m_applications;
    DesktopApplication m_application;
    std::unique_ptr<StatusItem> m_item;
};

} // namespace Pellmora
