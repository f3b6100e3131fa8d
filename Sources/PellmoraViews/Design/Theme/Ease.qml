// A short animation of a number or a colour, or none for someone who wants less motion.
import QtQuick
import Pellmora.Views

PropertyAnimation {
    property real seconds: 0.15

    duration: Theme.reducesMotion ? 0 : seconds * 1000
    easing.type: Easing.InOutQuad
}
