"""A settings portal that prefers the dark appearance, as a template for python-dbusmock."""

BUS_NAME = "org.freedesktop.portal.Desktop"
MAIN_OBJ = "/org/freedesktop/portal/desktop"
MAIN_IFACE = "org.freedesktop.portal.Settings"
SYSTEM_BUS = False


def load(mock, _parameters):
    answer = "ret = {'org.freedesktop.appearance': {'color-scheme': dbus.UInt32(1)}}"
    mock.AddMethod(MAIN_IFACE, "ReadAll", "as", "a{sa{sv}}", answer)
