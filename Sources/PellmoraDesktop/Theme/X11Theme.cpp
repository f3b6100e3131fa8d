#include <PellmoraDesktop/Theme/X11Theme.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>
#include <PellmoraDesktop/Tray/RemoteObject.h>
#include <PellmoraDesktop/X11/X11Connection.h>

#include <xcb/xfixes.h>

namespace Pellmora {
namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop"_L1;
constexpr auto appearanceGroup = "org.freedesktop.appearance"_L1;

// The portal's values for "color-scheme" and "reduced-motion".
constexpr int noPreference = 0;
constexpr int dark = 1;
constexpr int reduced = 1;

RemoteObject portal()
{
    return {QDBusConnection::sessionBus(),
            {.service = portalService, .path = u"/org/freedesktop/portal/desktop"_s},
            u"org.freedesktop.portal.Settings"_s};
}

} // namespace

X11Theme::X11Theme(X11Connection& x11)
    : m_settings([this] { refresh(); })
    , m_portalWatcher(portalService, QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForRegistration)
{
    refresh();
    followCompositor(x11);
    qRegisterMetaType<QDBusVariant>(); // The slot is looked up by the names of its types.
    portal().subscribe(u"SettingChanged"_s, *this, SLOT(takePortalSetting(QString, QString, QDBusVariant)));
    connect(&m_portalWatcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { m_tasks.start(readPortal()); });
    m_tasks.start(readPortal());
}

void X11Theme::takePortalSetting(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != appearanceGroup)
        return;
    m_portalAppearance.insert(key, BusValue::unpack(value.variant()));
    refresh();
}

Task<> X11Theme::readPortal()
{
    const QDBusMessage reply = co_await portal().call(u"ReadAll"_s, {QVariant(QStringList{appearanceGroup})});
    m_portalAppearance = BusValue::unpack(reply.arguments().value(0)).toMap().value(appearanceGroup).toMap();
    refresh();
}

/// A compositor announces itself by owning a selection.
void X11Theme::followCompositor(X11Connection& x11)
{
    const xcb_atom_t selection = x11.atom("_NET_WM_CM_S" + QByteArray::number(x11.screenNumber()));
    const auto check = [this, &x11, selection] {
        const auto answer = x11.reply(xcb_get_selection_owner_reply, xcb_get_selection_owner(x11.xcb(), selection));
        setHasCompositor(answer && answer->owner != XCB_WINDOW_NONE);
    };
    if (const auto* extension = x11.extension(xcb_xfixes_id)) {
        xcb_xfixes_select_selection_input(x11.xcb(), x11.root(), selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        const int code = extension->first_event + XCB_XFIXES_SELECTION_NOTIFY;
        connect(&x11, &X11Connection::eventReceived, this, [check, code](const xcb_generic_event_t& event) {
            if (X11Connection::typeOf(event) == code)
                check();
        });
    }
    check();
}

void X11Theme::refresh()
{
    const int scheme = m_portalAppearance.value(u"color-scheme"_s).toInt();
    setDark(scheme == noPreference ? m_settings.prefersDark() : scheme == dark);
    setReducesMotion(m_portalAppearance.value(u"reduced-motion"_s).toInt() == reduced || m_settings.reducesMotion());
}

} // namespace Pellmora

#include "moc_X11Theme.cpp"
