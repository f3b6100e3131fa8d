/*
 * Ties the application's life to its session bus connection, so the application object must exist
 * before join() is called.
 */
#include <PellmoraFixture/Publishing/SessionBus.h>

#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Pellmora::SessionBus {

bool join()
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "%s: cannot reach the session bus\n", qPrintable(QCoreApplication::applicationName()));
        return false;
    }
    // The D-Bus library raises this signal itself, so there is no sender to name.
    return bus.connect({}, u"/org/freedesktop/DBus/Local"_s, u"org.freedesktop.DBus.Local"_s, u"Disconnected"_s,
                       QCoreApplication::instance(), SLOT(quit()));
}

} // namespace Pellmora::SessionBus
