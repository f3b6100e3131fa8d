#!/usr/bin/python3
"""A GTK 3 status icon, which knows only the embedded tray. It prints "docked" once it is, and then what reaches it:
"activate", "menu" with the button, "scroll" with the direction, and "pressed" with any other button."""

import warnings

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk

warnings.simplefilter("ignore", DeprecationWarning)

icon = Gtk.StatusIcon.new_from_icon_name("mail-unread")
icon.set_title("Inbox")
icon.set_tooltip_text("Inbox")


def say(*words):
    print(*words, flush=True)


def pressed(_, event):
    if event.button not in (1, 3) and event.type == Gdk.EventType.BUTTON_PRESS:
        say("pressed", event.button)
    return False


def scrolled(_, event):
    if event.direction == Gdk.ScrollDirection.SMOOTH:
        _, _, dy = event.get_scroll_deltas()
        say("scroll", "smooth", dy)
    else:
        say("scroll", event.direction.value_nick)
    return True


def docked(*_):
    if icon.is_embedded():
        say("docked")
        icon.disconnect_by_func(docked)

icon.connect("activate", lambda _: say("activate"))
icon.connect("popup-menu", lambda _, button, __: say("menu", button))
icon.connect("button-press-event", pressed)
icon.connect("scroll-event", scrolled)
icon.connect("notify::embedded", docked)
Gtk.main()
