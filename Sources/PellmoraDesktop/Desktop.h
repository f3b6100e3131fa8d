#pragma once

#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraFoundation/Error.h>

#include <memory>

class QLocale;

namespace Pellmora {

class Clock;
class Defaults;
class X11Connection;

/// The session lacks something that there is no menu bar without. The reason says which, in one line.
class DesktopUnavailableError final : public Error {
public:
    using Error::Error;
};

/// The live desktop: its facilities, the menu bar on every screen, and other programs' tray items on that bar.
class Desktop {
public:
    /// Throws `DesktopUnavailableError` unless an X server answers. Qt aborts when it finds none, so this comes
    /// before the application object.
    static void requireDisplay();
    /// Throws `DesktopUnavailableError` unless the session bus answers. Needs the application object.
    static void requireSessionBus();

    /// Needs a `QApplication`, whose desktop file name and display name are this application's identifier and name.
    /// Other programs' items arrive once the event loop runs. Every status item must be gone before the desktop is.
    Desktop(Clock& clock, Defaults& defaults);
    ~Desktop();

    [[nodiscard]] DesktopFacilities facilities() const;
    [[nodiscard]] MenuBarFacilities menuBar() const;
    [[nodiscard]] X11Connection& x11() const;

    /// How the clock writes the day and the time; the default locale until this is called.
    void setLocale(const QLocale& locale);

private:
    struct Members;

    std::unique_ptr<Members> m_members;
};

} // namespace Pellmora
