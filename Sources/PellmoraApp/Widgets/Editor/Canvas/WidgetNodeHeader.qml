// The top of a node's card, by which it is dragged.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

MouseArea {
    id: header

    required property string name
    required property var node
    // Translations are measured in it.
    required property Item surface
    readonly property color tint: Theme.named(node.tint)
    readonly property real leastDrag: 2
    property point start
    property bool isDragging

    signal moved(point translation)
    signal dropped(point translation)
    // After a drop, and after a drag that was taken away.
    signal moveEnded()
    signal settingsRequested(Item button)
    signal deleted()

    function translationOf(mouse) {
        const point = mapToItem(surface, mouse.x, mouse.y)
        return Qt.point(point.x - start.x, point.y - start.y)
    }

    function endDrag() {
        isDragging = false
        moveEnded()
    }

    objectName: `${name}.header`
    cursorShape: isDragging ? Qt.ClosedHandCursor : Qt.ArrowCursor
    onPressed: mouse => start = mapToItem(surface, mouse.x, mouse.y)
    onPositionChanged: mouse => {
        const translation = translationOf(mouse)
        isDragging = isDragging || Math.hypot(translation.x, translation.y) >= leastDrag
        if (isDragging)
            moved(translation)
    }
    onReleased: mouse => {
        if (isDragging)
            dropped(translationOf(mouse))
        endDrag()
    }
    onCanceled: endDrag()

    // A rounded rectangle inside the card's border, and a plain one that squares its lower corners.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: header.parent.radius - 1
        color: Qt.tint(header.parent.color, Qt.alpha(header.tint, 0.18))

        Rectangle {
            y: parent.radius
            width: parent.width
            height: parent.height - y
            color: parent.color
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 7
        spacing: 2

        RowLayout {
            spacing: 6

            Tip { text: header.pressed ? "" : header.node.note }

            SymbolIcon {
                name: header.node.symbol
                color: header.tint
                size: 15
            }

            Label {
                text: header.node.title
                font: Theme.font(12, Font.DemiBold)
                lines: 1
                verticalAlignment: Text.AlignVCenter
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }

        IconButton {
            id: settings

            objectName: `${header.name}.settings`
            symbol: "gearshape"
            size: 12
            padding: 3
            title: L10n.tr("设置")
            label: L10n.format("%@ 的设置", header.node.title)
            onClicked: header.settingsRequested(settings)
        }

        IconButton {
            objectName: `${header.name}.delete`
            symbol: "xmark"
            size: 12
            padding: 3
            title: L10n.tr("删除节点")
            label: L10n.format("删除 %@", header.node.title)
            onClicked: header.deleted()
        }
    }
}
