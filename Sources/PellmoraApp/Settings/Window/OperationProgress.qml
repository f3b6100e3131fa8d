// Floats over the pages while an operation keeps them from being edited.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Rectangle {
    id: root

    required property Presenter bar
    readonly property var said: bar.state

    objectName: "operation.progress"
    x: 24
    y: 4 // Above the top of the page's heading, which would peep out.
    width: parent.width - 2 * x
    height: line.implicitHeight + 24
    visible: opacity > 0
    opacity: said.floats ? 1 : 0
    radius: 10
    color: Qt.tint(Theme.raised, Qt.alpha(Theme.accent, 0.1))
    border.color: Qt.tint(Theme.raised, Qt.alpha(Theme.accent, 0.25))

    Behavior on opacity { Ease {} }

    Shadow { blur: 14 }
    MouseArea { anchors.fill: parent }
    RowLayout {
        id: line

        x: 12
        y: 12
        width: root.width - 2 * x
        visible: root.said.floats
        spacing: 12

        Spinner { visible: root.said.spins }
        ProgressBar {
            visible: root.said.steps !== ""
            value: root.said.progress
            Layout.preferredWidth: 96
            Layout.fillWidth: false
        }
        ColumnLayout {
            spacing: 2

            Label {
                text: root.said.message
                font: Theme.callout
                Layout.fillWidth: true
            }
            Footnote {
                leftPadding: 0
                text: root.said.steps
            }
        }
        PillButton {
            objectName: "operation.cancel"
            title: root.said.cancelTitle
            onClicked: root.bar.cancel()
        }
    }
}
