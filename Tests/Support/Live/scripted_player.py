"""A media player that answers with the properties on its command line, however wrong they are."""

import sys

from gi.repository import Gio, GLib

name, properties = sys.argv[1], GLib.Variant.parse(GLib.VariantType("a{sv}"), sys.argv[2])


def answer(connection, message, incoming):
    if not incoming or message.get_message_type() != Gio.DBusMessageType.METHOD_CALL:
        return message
    reply = Gio.DBusMessage.new_method_reply(message)
    if message.get_member() == "GetAll":
        reply.set_body(GLib.Variant.new_tuple(properties))
    else:
        print(message.get_member(), flush=True)
    connection.send_message(reply, Gio.DBusSendMessageFlags.NONE)
    return None


bus = Gio.bus_get_sync(Gio.BusType.SESSION)
bus.add_filter(answer)
Gio.bus_own_name_on_connection(bus, "org.mpris.MediaPlayer2." + name, Gio.BusNameOwnerFlags.NONE)
GLib.MainLoop().run()
