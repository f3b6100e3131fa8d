#include <PellmoraDesktop/Session/SessionLoss.h>

#include <PellmoraFoundation/Literals.h>

#include <QDBusConnection>
#include <QThread>

#include <cstdlib>

namespace Pellmora {
namespace {

/// A message handler can reach nothing but globals.
SessionLoss* session = nullptr;
QtMessageHandler otherHandler = nullptr;

/// Qt answers a broken X connection with this warning and then `exit`, from inside its event handling. There is no
/// signal, and an exit handler would come too late: by then the objects that a save needs are being destroyed.
void watchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    otherHandler(type, context, message);
    if (!message.startsWith("The X11 connection broke"_L1))
        return;
    if (QThread::currentThread() == session->thread())
        Q_EMIT session->displayLost();
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void SessionLoss::prepareProcess()
{
    // Subscribing to a signal on a bus that has just gone makes Qt wait for a null call. By default libdbus aborts for
    // that; otherwise it warns, and the subscription simply stays silent.
    qputenv("DBUS_FATAL_WARNINGS", "0");
}

SessionLoss::SessionLoss()
{
    session = this;
    otherHandler = qInstallMessageHandler(watchForLostDisplay);

    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect({}, u"/org/freedesktop/DBus/Local"_s, u"org.freedesktop.DBus.Local"_s, u"Disconnected"_s, this,
                SIGNAL(busLost()));
    if (!bus.isConnected())
        QMetaObject::invokeMethod(this, &SessionLoss::busLost, Qt::QueuedConnection);
}

SessionLoss::~SessionLoss()
{
    qInstallMessageHandler(otherHandler);
}

} // namespace Pellmora

#include "moc_SessionLoss.cpp"
