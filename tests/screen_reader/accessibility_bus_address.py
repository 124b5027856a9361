#!/usr/bin/python3
"""Tells applications where the accessibility bus is: the org.a11y.Bus
service that the desktop's session normally runs, answering with the private
session bus itself, and saying that accessibility is on. Prints "ready" once
it owns the name."""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

STATUS = {"IsEnabled": True, "ScreenReaderEnabled": True}


class AccessibilityBus(dbus.service.Object):
    def __init__(self, bus, address):
        super().__init__(bus, "/org/a11y/bus")
        self.address = address

    @dbus.service.method("org.a11y.Bus", in_signature="", out_signature="s")
    def GetAddress(self):
        return self.address

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return dbus.Boolean(STATUS.get(name, False))

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {name: dbus.Boolean(value) for name, value in STATUS.items()}


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName("org.a11y.Bus", bus, do_not_queue=True)
    service = AccessibilityBus(bus, sys.argv[1])
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, service


if __name__ == "__main__":
    main()
