// An animation that moves like a spring, or not at all for someone who wants less motion.
import QtQuick
import Pellmora.Views

NumberAnimation {
    property real response: 0.3
    property real damping: 0.85

    duration: Theme.reducesMotion ? 0 : Kit.springDuration(response, damping)
    easing: Kit.springCurve(damping)
}
