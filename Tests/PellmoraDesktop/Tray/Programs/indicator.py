#!/usr/bin/python3
"""A GTK indicator: it registers by object path, has no activation, and prints the entries that are chosen."""

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("AyatanaAppIndicator3", "0.1")
from gi.repository import AyatanaAppIndicator3 as AppIndicator, Gtk

indicator = AppIndicator.Indicator.new("mail", "mail-unread", AppIndicator.IndicatorCategory.COMMUNICATIONS)
menu = Gtk.Menu()


def add(entry, action=lambda: None):
    def activated(_):
        print("chose", entry.get_label().replace("_", ""), flush=True)
        action()

    entry.connect("activate", activated)
    menu.append(entry)


add(Gtk.MenuItem.new_with_mnemonic("_Mark as Read"), lambda: indicator.set_icon_full("mail-read", "No mail"))
add(Gtk.CheckMenuItem(label="Play a _Sound", use_underline=True, active=True))
menu.append(Gtk.SeparatorMenuItem())
add(Gtk.MenuItem.new_with_mnemonic("_Quit"), Gtk.main_quit)
menu.show_all()

indicator.set_title("Inbox")
indicator.set_menu(menu)
indicator.set_status(AppIndicator.IndicatorStatus.ACTIVE)
Gtk.main()
