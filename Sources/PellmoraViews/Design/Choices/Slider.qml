// A number on a track. Every step of a drag is requested.
import QtQuick
import Pellmora.Views

RangeControl {
    id: slider

    // Paints the whole track, in place of the accent up to the knob.
    property var trackColors: []
    readonly property bool isPainted: trackColors.length > 0
    readonly property alias pressed: pointer.pressed
    readonly property real fraction: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0

    // A drag has ended.
    signal released()

    implicitWidth: 160
    implicitHeight: 20
    // A faded knob would show the track through it.
    opacity: 1
    Accessible.role: Accessible.Slider

    GradientFill {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: slider.isPainted ? 10 : 4
        radius: height / 2
        horizontal: true
        colors: slider.isPainted ? slider.trackColors : [Theme.track]

        Rectangle {
            visible: !slider.isPainted
            width: knob.x + knob.width / 2
            height: parent.height
            radius: parent.radius
            color: slider.enabled ? Theme.accent : Theme.ink(0.15)
        }
    }

    Knob {
        id: knob

        x: Math.round(slider.fraction * (slider.width - width))
        anchors.verticalCenter: parent.verticalCenter
        size: 18
        ground: !slider.enabled && Theme.dark ? Theme.gray : "white"
        border.color: Theme.dark ? color : "#d6d6d9"
        pressed: slider.pressed

        FocusRing { visible: slider.visualFocus }
    }

    MouseArea {
        id: pointer

        function follow(mouse) {
            slider.request(slider.from + (slider.to - slider.from) * (mouse.x - knob.width / 2) / (width - knob.width))
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            slider.forceActiveFocus(Qt.MouseFocusReason)
            follow(mouse)
        }
        onPositionChanged: mouse => follow(mouse)
        onReleased: slider.released()
    }
}
