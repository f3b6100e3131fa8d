#include <PellmoraDesktop/Session/LoginSession.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>
#include <PellmoraDesktop/Tray/RemoteObject.h>
#include <PellmoraDesktop/X11/X11Connection.h>

#include <xcb/screensaver.h>

namespace Pellmora {
namespace {

constexpr auto sessionInterface = "org.freedesktop.login1.Session"_L1;

/// Each offers the same interface under its own name.
constexpr std::array lockers{"org.freedesktop.ScreenSaver"_L1, "org.gnome.ScreenSaver"_L1, "org.mate.ScreenSaver"_L1,
                             "org.cinnamon.ScreenSaver"_L1, "org.xfce.ScreenSaver"_L1};

RemoteObject lockerNamed(const QString& service)
{
    return {QDBusConnection::sessionBus(),
            {.service = service, .path = u'/' + QString(service).replace(u'.', u'/')},
            service};
}

RemoteObject loginManager()
{
    return {QDBusConnection::systemBus(),
            {.service = u"org.freedesktop.login1"_s, .path = u"/org/freedesktop/login1"_s},
            u"org.freedesktop.login1.Manager"_s};
}

QString sessionID()
{
    return qEnvironmentVariable("XDG_SESSION_ID", u"auto"_s);
}

/// Invalid for an error.
QVariant resultOf(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage ? BusValue::unpack(reply.arguments().value(0)) : QVariant();
}

} // namespace

LoginSession::LoginSession(X11Connection& x11)
{
    m_tasks.start(followLogind());
    for (const auto service : lockers)
        m_tasks.start(followLocker(service));
    followScreenSaver(x11);
}

Task<bool> LoginSession::requestLock()
{
    constexpr std::chrono::seconds answerLimit{25};
    for (const auto service : lockers) {
        if ((co_await lockerNamed(service).call(u"Lock"_s, {}, answerLimit)).type() == QDBusMessage::ReplyMessage)
            co_return true;
    }
    const QDBusMessage reply = co_await loginManager().call(u"LockSession"_s, {sessionID()}, answerLimit);
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

void LoginSession::takeProperties(const QString& interface, const QVariantMap& properties)
{
    if (interface != sessionInterface)
        return;
    setActive(properties.value(u"Active"_s, isActive()).toBool());
    const bool hint = properties.value(u"LockedHint"_s, m_lockedHint).toBool();
    // A locker that reports itself unlocked has answered any request to lock.
    if (m_lockedHint && !hint)
        m_lockRequested = false;
    m_lockedHint = hint;
    updateLocked();
}

void LoginSession::takeLockerState(bool active)
{
    m_lockerActive = active;
    if (!active)
        m_lockRequested = false;
    updateLocked();
}

void LoginSession::takeLockRequest(bool locks)
{
    m_lockRequested = locks;
    updateLocked();
}

void LoginSession::updateLocked()
{
    setLocked(m_lockedHint || m_lockerActive || m_lockRequested);
}

Task<> LoginSession::followLogind()
{
    const RemoteObject manager = loginManager();
    manager.subscribe(u"PrepareForSleep"_s, *this, SLOT(prepareForSleep(bool)));

    const QString path = resultOf(co_await manager.call(u"GetSession"_s, {sessionID()})).toString();
    if (path.isEmpty())
        co_return;
    manager.sibling(path, u"org.freedesktop.DBus.Properties"_s)
        .subscribe(u"PropertiesChanged"_s, *this, SLOT(takeProperties(QString, QVariantMap)));
    const RemoteObject session = manager.sibling(path, sessionInterface);
    session.subscribe(u"Lock"_s, *this, SLOT(takeLockRequest()));
    session.subscribe(u"Unlock"_s, *this, SLOT(takeUnlockRequest()));
    takeProperties(sessionInterface, resultOf(co_await session.properties()).toMap());
}

Task<> LoginSession::followLocker(QString service)
{
    const RemoteObject locker = lockerNamed(service);
    locker.subscribe(u"ActiveChanged"_s, *this, SLOT(takeLockerState(bool)));
    if (const QVariant active = resultOf(co_await locker.call(u"GetActive"_s)); active.isValid())
        takeLockerState(active.toBool());
}

/// The server also turns its screen saver on when it powers the monitors down.
void LoginSession::followScreenSaver(X11Connection& x11)
{
    const auto* extension = x11.extension(xcb_screensaver_id);
    if (!extension)
        return;
    xcb_screensaver_select_input(x11.xcb(), x11.root(), XCB_SCREENSAVER_EVENT_NOTIFY_MASK);
    const int code = extension->first_event + XCB_SCREENSAVER_NOTIFY;
    connect(&x11, &X11Connection::eventReceived, this, [this, code](const xcb_generic_event_t& event) {
        if (const auto* notice = X11Connection::as<xcb_screensaver_notify_event_t>(event, code))
            setScreensAwake(notice->state == XCB_SCREENSAVER_STATE_OFF);
    });
}

} // namespace Pellmora

#include "moc_LoginSession.cpp"
