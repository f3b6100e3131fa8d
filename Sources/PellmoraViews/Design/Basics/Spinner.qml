// Says that something is under way. It turns only while it can be seen.
import QtQuick
import Pellmora.Views

Item {
    id: spinner

    property int size: 16
    property color color: Theme.primary
    readonly property int spokes: 8

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Animation
    Accessible.name: L10n.tr("正在进行")

    Repeater {
        model: spinner.spokes

        Rectangle {
            required property int index

            x: (spinner.width - width) / 2
            y: (spinner.height - spinner.size) / 2
            width: spinner.size / 8
            height: spinner.size * 0.3
            radius: width / 2
            color: spinner.color
            opacity: 0.85 - 0.09 * ((clock.step - index + spinner.spokes) % spinner.spokes)
            transform: Rotation {
                origin.x: spinner.size / 16
                origin.y: spinner.size / 2
                angle: 360 * index / spinner.spokes
            }
        }
    }

    Timer {
        id: clock

        property int step

        interval: 100
        repeat: true
        running: spinner.visible && Host.shown
        onTriggered: step = (step + 1) % spinner.spokes
    }
}
