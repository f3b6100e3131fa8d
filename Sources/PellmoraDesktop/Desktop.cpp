#include <PellmoraDesktop/Desktop.h>

#include <PellmoraDesktop/MenuBar/MenuBarSystem.h>
#include <PellmoraDesktop/MenuBar/View/BarWindows.h>
#include <PellmoraDesktop/MenuBar/View/MenuStyle.h>
#include <PellmoraDesktop/Tray/Embedded/EmbeddedTray.h>
#include <PellmoraDesktop/Tray/Tray.h>
#include <PellmoraDesktop/X11/X11Connection.h>
#include <PellmoraDesktop/X11/X11Facilities.h>

namespace Pellmora {

namespace {

constexpr auto noDisplay = "cannot open the X display; start Pellmora from an X11 session"_L1;
constexpr auto noSessionBus = "cannot reach the session bus, which tray icons need"_L1;

std::unique_ptr<X11Connection> openDisplay()
{
    auto connection = X11Connection::open();
    if (!connection)
        throw DesktopUnavailableError(noDisplay);
    return connection;
}

} // namespace

struct Desktop::Members {
    Clock& clock;
    Defaults& defaults;
    std::unique_ptr<X11Connection> x11 = openDisplay();
    X11Facilities backends{*x11, clock, defaults};
    DesktopFacilities facilities = backends.facilities();
    MenuBarSystem menuBar{facilities, clock, defaults};
    BarWindows windows{menuBar.bar(), facilities.theme, *x11};
    Tray tray{QDBusConnection::sessionBus(), {menuBar.bar(), facilities.applications, clock, *x11}};
    EmbeddedTray embeddedTray{*x11, tray.registry(), {menuBar.bar(), facilities.applications, clock, *x11}};
};

void Desktop::requireDisplay()
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> probe(xcb_connect(nullptr, nullptr),
                                                                             xcb_disconnect);
    if (xcb_connection_has_error(probe.get()))
        throw DesktopUnavailableError(noDisplay);
}

void Desktop::requireSessionBus()
{
    if (!QDBusConnection::sessionBus().isConnected())
        throw DesktopUnavailableError(noSessionBus);
}

Desktop::Desktop(Clock& clock, Defaults& defaults)
    : m_members(std::make_unique<Members>(clock, defaults))
{
    MenuStyle::install(m_members->facilities.theme);
}

Desktop::~Desktop() = default;

DesktopFacilities Desktop::facilities() const
{
    return m_members->facilities;
}

MenuBarFacilities Desktop::menuBar() const
{
    return m_members->menuBar.facilities();
}

X11Connection& Desktop::x11() const
{
    return *m_members->x11;
}

void Desktop::setLocale(const QLocale& locale)
{
    m_members->menuBar.clockItem().setLocale(locale);
}

} // namespace Pellmora
