// A row of a card: a title and its detail at the left, and its children, the controls, at the right. They take the
// title as their accessible name, and are disabled while there is a `disabledReason`.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Item {
    id: row

    default property alias controls: controls.data
    property string title
    property string detail
    property string disabledReason
    property bool divided: y > 0

    readonly property int inset: 14
    readonly property int gap: 16

    implicitWidth: titleLabel.implicitWidth + gap + controls.implicitWidth + 2 * inset
    implicitHeight: Math.max(texts.implicitHeight, controls.implicitHeight, 20) + 20
    Layout.fillWidth: true

    Divider {
        x: row.inset
        width: row.width - 2 * row.inset
        visible: row.divided
    }
    Column {
        id: texts

        x: row.inset
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(40, controls.x - row.gap - x)
        spacing: 2

        Label {
            id: titleLabel

            width: parent.width
            text: row.title
        }
        Footnote {
            width: parent.width
            leftPadding: 0
            text: row.detail
        }
        Footnote {
            width: parent.width
            leftPadding: 0
            text: row.disabledReason
        }
    }
    RowLayout {
        id: controls

        readonly property string controlLabel: row.title

        x: row.width - row.inset - width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        enabled: row.disabledReason === ""
    }
}
