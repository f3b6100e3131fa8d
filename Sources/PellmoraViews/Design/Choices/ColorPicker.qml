// Picks a colour by shade, hue and opacity, from a few swatches, or by its code.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pellmora.Views

ColumnLayout {
    id: picker

    property color value
    property bool supportsOpacity: true

    // A grey has no hue and black no saturation, so the last ones are kept for when the colour comes back.
    property real hue
    property real saturation
    readonly property color opaque: Qt.alpha(value, 1)
    // A colour picked in place of none at all is meant to be seen.
    readonly property real pickedOpacity: value.a > 0 ? value.a : 1

    signal requested(color value)

    function follow() {
        if (value.hsvHue >= 0 && Math.abs(value.hsvHue - hue) < 0.999)
            hue = value.hsvHue
        if (value.hsvValue > 0)
            saturation = value.hsvSaturation
    }

    function requestShade(wantedSaturation, brightness) {
        saturation = Math.max(0, Math.min(1, wantedSaturation))
        requested(Qt.hsva(hue, saturation, Math.max(0, Math.min(1, brightness)), pickedOpacity))
    }

    spacing: 8
    onValueChanged: follow()
    Component.onCompleted: follow()

    T.Control {
        id: shades

        objectName: "colorPicker.shade"
        implicitWidth: 216
        implicitHeight: 128
        focusPolicy: Qt.StrongFocus
        Keys.onLeftPressed: picker.requestShade(picker.saturation - 0.04, picker.value.hsvValue)
        Keys.onRightPressed: picker.requestShade(picker.saturation + 0.04, picker.value.hsvValue)
        Keys.onUpPressed: picker.requestShade(picker.saturation, picker.value.hsvValue + 0.04)
        Keys.onDownPressed: picker.requestShade(picker.saturation, picker.value.hsvValue - 0.04)
        Layout.fillWidth: true
        Accessible.role: Accessible.ColorChooser
        Accessible.name: L10n.tr("饱和度与亮度")

        background: GradientFill {
            radius: Theme.controlRadius
            horizontal: true
            colors: ["white", Qt.hsva(picker.hue, 1, 1, 1)]

            GradientFill {
                anchors.fill: parent
                radius: parent.radius
                colors: ["transparent", "black"]
            }
            FocusRing { visible: shades.visualFocus }
        }

        Knob {
            x: Math.round(picker.saturation * shades.width - width / 2)
            y: Math.round((1 - picker.value.hsvValue) * shades.height - height / 2)
            size: 14

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: width / 2
                color: picker.opaque
            }
        }
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => picker.requestShade(mouse.x / width, 1 - mouse.y / height)
            onPositionChanged: mouse => picker.requestShade(mouse.x / width, 1 - mouse.y / height)
        }
    }

    Slider {
        objectName: "colorPicker.hue"
        label: L10n.tr("色相")
        value: picker.hue
        trackColors: ["red", "yellow", "lime", "cyan", "blue", "magenta", "red"]
        onRequested: hue => {
            picker.hue = hue
            picker.requestShade(picker.saturation, picker.value.hsvValue)
        }
        Layout.fillWidth: true
    }

    Slider {
        objectName: "colorPicker.opacity"
        visible: picker.supportsOpacity
        label: L10n.tr("不透明度")
        value: picker.value.a
        stepSize: 0.01
        trackColors: [Theme.track, picker.opaque]
        onRequested: opacity => picker.requested(Qt.alpha(picker.value, opacity))
        Layout.fillWidth: true
    }

    Row {
        spacing: 4

        Repeater {
            model: ["red", "orange", "yellow", "green", "teal", "blue", "purple", "pink", "white", "black"]

            PlainButton {
                id: swatch

                required property string modelData
                readonly property color color: Theme[modelData] ?? modelData

                objectName: `colorPicker.${modelData}`
                width: 18
                height: 18
                radius: 9
                label: String(color)
                onClicked: picker.requested(Qt.alpha(color, picker.pickedOpacity))

                background: Rectangle {
                    radius: swatch.radius
                    color: swatch.color
                    border.color: Qt.tint(color, Theme.border)
                }
            }
        }
    }

    RowLayout {
        TextField {
            objectName: "colorPicker.code"
            label: L10n.tr("颜色代码")
            font: Theme.monospaced
            value: String(picker.opaque).toUpperCase()
            onCommitted: text => {
                const digits = /^\s*#?([0-9a-f]{6})\s*$/i.exec(text)
                if (digits)
                    picker.requested(Qt.alpha(`#${digits[1]}`, picker.pickedOpacity))
            }
            Layout.preferredWidth: 88
        }
        Spacer {}
        Label {
            visible: picker.supportsOpacity
            text: `${Math.round(picker.value.a * 100)}%`
            color: Theme.secondary
        }
    }
}
