"""A GeoClue that knows one place, as a template for python-dbusmock."""

import dbus

BUS_NAME = "org.freedesktop.GeoClue2"
MAIN_OBJ = "/org/freedesktop/GeoClue2/Manager"
MAIN_IFACE = "org.freedesktop.GeoClue2.Manager"
SYSTEM_BUS = True

CLIENT = "/org/freedesktop/GeoClue2/Client/1"
PLACE = CLIENT + "/Location/1"


def load(mock, _parameters):
    mock.AddProperty(MAIN_IFACE, "AvailableAccuracyLevel", dbus.UInt32(8))
    for method in "GetClient", "CreateClient":
        mock.AddMethod(MAIN_IFACE, method, "", "o", f"ret = '{CLIENT}'")

    place = dict(Latitude=48.5, Longitude=2.25, Accuracy=50.0, Altitude=0.0, Speed=0.0, Heading=0.0)
    place["Timestamp"] = dbus.Struct((dbus.UInt64(1), dbus.UInt64(0)))
    mock.AddObject(PLACE, BUS_NAME + ".Location", place, [])

    settings = dict.fromkeys(("RequestedAccuracyLevel", "TimeThreshold", "DistanceThreshold"), dbus.UInt32(0))
    settings.update(DesktopId="", Location=dbus.ObjectPath(PLACE))
    start = f"self.EmitSignal('', 'LocationUpdated', 'oo', ['/', '{PLACE}'])"
    mock.AddObject(CLIENT, BUS_NAME + ".Client", settings, [("Start", "", "", start), ("Stop", "", "", "")])
