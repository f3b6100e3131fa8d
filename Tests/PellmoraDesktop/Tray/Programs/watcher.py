#!/usr/bin/python3
"""Another desktop's StatusNotifierWatcher. It prints "ready", and then what registers with it."""

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.kde.StatusNotifierWatcher"


class Watcher(dbus.service.Object):
    items = []

    @dbus.service.method(NAME, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, item, sender):
        address = sender + item if item.startswith("/") else item + "/StatusNotifierItem"
        self.items.append(address)
        self.StatusNotifierItemRegistered(address)
        print("item", flush=True)

    @dbus.service.method(NAME, in_signature="s")
    def RegisterStatusNotifierHost(self, _):
        print("host", flush=True)

    @dbus.service.signal(NAME, signature="s")
    def StatusNotifierItemRegistered(self, address):
        pass

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, _, name):
        return dbus.Array(self.items, signature="s") if name == "RegisteredStatusNotifierItems" else True

    # Qt reads only those properties that introspection shows.
    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, out_signature="s")
    def Introspect(self):
        return f"""<node><interface name="{NAME}">
            <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
        </interface></node>"""


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
watcher = Watcher(bus, "/StatusNotifierWatcher")
name = dbus.service.BusName(NAME, bus, replace_existing=True)
print("ready", flush=True)
GLib.MainLoop().run()
