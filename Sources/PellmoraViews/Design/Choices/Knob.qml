// The round handle of a switch or a slider.
import QtQuick
import Pellmora.Views

Rectangle {
    property int size: 16
    property bool pressed
    property color ground: "white"

    width: size
    height: size
    radius: size / 2
    color: pressed ? "#ececee" : ground

    Shadow {
        visible: enabled
        blur: 3
        offset: 1
        color: "#50000000"
    }
}
