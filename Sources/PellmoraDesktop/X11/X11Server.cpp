/*
 * Asks the kernel which process is at the other end of the socket under Qt's own X11 connection.
 */
#include <PellmoraDesktop/X11/X11Server.h>

#include <QGuiApplication>

#include <sys/socket.h>
#include <xcb/xcb.h>

namespace Pellmora::X11Server {

std::optional<std::int32_t> processID()
{
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = application ? application->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return std::nullopt;

    ucred peer{};
    socklen_t size = sizeof peer;
    const int socket = xcb_get_file_descriptor(x11->connection());
    // The call can succeed with a pid of 0 when the peer has no id in our process namespace, so 0
    // counts as no answer.
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0)
        return std::nullopt;
    return peer.pid;
}

} // namespace Pellmora::X11Server
