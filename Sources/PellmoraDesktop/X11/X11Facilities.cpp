/*
 * Builds the X11 backends as members of one structure and gathers them into a DesktopFacilities
 * for the caller. Most of them work on the connection passed in, while X11Input also gets a second
 * one that is opened here. Input serves as the source of events too, so those two facilities are
 * the same object.
 */
#include <PellmoraDesktop/X11/X11Facilities.h>

#include <PellmoraDesktop/Applications/DesktopEntries.h>
#include <PellmoraDesktop/Applications/X11RunningApplications.h>
#include <PellmoraDesktop/Applications/XdgLauncher.h>
#include <PellmoraDesktop/Input/X11Cursor.h>
#include <PellmoraDesktop/Input/X11ForeignPresses.h>
#include <PellmoraDesktop/Input/X11Input.h>
#include <PellmoraDesktop/Screens/X11Screens.h>
#include <PellmoraDesktop/Session/LoginSession.h>
#include <PellmoraDesktop/Session/Permissions.h>
#include <PellmoraDesktop/Theme/X11Theme.h>
#include <PellmoraDesktop/X11/X11ActiveWindow.h>

namespace Pellmora {
namespace {

std::unique_ptr<X11Connection> connectAgain()
{
    auto connection = X11Connection::open();
    // The exception leaves through the constructor of X11Facilities, and the backends built so far
    // are destroyed on the way.
    if (!connection)
        throw Error(u"the X server takes no more connections"_s);
    return connection;
}

} // namespace

// The three references come from make_unique, and the other members build themselves from their
// initialisers. They do so in the order of declaration and are destroyed in reverse, so a member
// may use only those above it: inputConnection has to stand before input, and both cursor and
// input before foreignPresses.
struct X11Facilities::Backends {
    X11Connection& x11;
    Clock& clock;
    const Defaults& defaults;

    X11Cursor cursor{x11};
    std::unique_ptr<X11Connection> inputConnection = connectAgain();
    X11Input input{*inputConnection, x11, cursor, clock};
    X11ActiveWindow activeWindow{x11};
    X11Screens screens{x11, activeWindow, defaults};
    DesktopEntries installed{};
    X11RunningApplications applications{{x11, activeWindow, installed, screens, input}};
    XdgLauncher launcher{installed, applications};
    LoginSession session{x11};
    X11Permissions permissions{};
    X11Theme theme{x11};
    X11ForeignPresses foreignPresses{input, cursor, x11};
};

X11Facilities::X11Facilities(X11Connection& connection, Clock& clock, const Defaults& defaults)
    : m_backends(std::make_unique<Backends>(connection, clock, defaults))
{
}

// Defined here because the unique_ptr can delete Backends only where the structure is complete.
X11Facilities::~X11Facilities() = default;

DesktopFacilities X11Facilities::facilities() const
{
    return {.events = m_backends->input,
            .input = m_backends->input,
            .cursor = m_backends->cursor,
            .screens = m_backends->screens,
            .applications = m_backends->applications,
            .installedApplications = m_backends->installed,
            .launcher = m_backends->launcher,
            .session = m_backends->session,
            .permissions = m_backends->permissions,
            .theme = m_backends->theme,
            .foreignPresses = m_backends->foreignPresses};
}

} // namespace Pellmora
