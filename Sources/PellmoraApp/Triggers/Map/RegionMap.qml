// The map of a location condition. A drag or the arrow keys move it. It zooms with its buttons, with + and -, and,
// once it has the keyboard, with the wheel; until then the wheel scrolls what holds it.
import QtQuick
import Pellmora
import Pellmora.Views

Rectangle {
    id: map

    property alias scene: drawing.scene
    property bool hasUser
    readonly property real keyStep: 0.15

    // In heights of the map.
    signal panned(real east, real north)
    signal zoomed(real factor)
    signal userRequested()

    implicitHeight: 240
    radius: 8
    color: Qt.tint(Theme.raised, Qt.alpha(Theme.teal, 0.08))
    border.color: Theme.separator
    activeFocusOnTab: true

    Keys.onLeftPressed: panned(-keyStep, 0)
    Keys.onRightPressed: panned(keyStep, 0)
    Keys.onUpPressed: panned(0, keyStep)
    Keys.onDownPressed: panned(0, -keyStep)
    Keys.onPressed: event => {
        event.accepted = [Qt.Key_Plus, Qt.Key_Equal, Qt.Key_Minus].includes(event.key)
        if (event.accepted)
            zoomed(event.key === Qt.Key_Minus ? 0.5 : 2)
    }
    Accessible.role: Accessible.Graphic
    Accessible.name: L10n.tr("地图")

    MapDrawing {
        id: drawing

        anchors.fill: parent
        radius: map.radius
        ink: Theme.primary
        accent: Theme.accent
        font: Theme.caption2
    }
    MouseArea {
        property point last

        anchors.fill: parent
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => {
            last = Qt.point(mouse.x, mouse.y)
            map.forceActiveFocus(Qt.MouseFocusReason)
        }
        onPositionChanged: mouse => {
            map.panned((last.x - mouse.x) / height, (mouse.y - last.y) / height)
            last = Qt.point(mouse.x, mouse.y)
        }
        onDoubleClicked: map.zoomed(2)
        onWheel: wheel => {
            wheel.accepted = map.activeFocus
            if (wheel.accepted)
                map.zoomed(Math.pow(1.25, wheel.angleDelta.y / 120))
        }
    }
    Bezel {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        width: buttons.width + 4
        height: buttons.height + 4

        Row {
            id: buttons

            anchors.centerIn: parent

            IconButton {
                objectName: `${map.objectName}.user`
                enabled: map.hasUser
                symbol: "location.fill"
                size: 12
                title: L10n.tr("显示我的位置")
                onClicked: map.userRequested()
            }
            IconButton {
                objectName: `${map.objectName}.out`
                symbol: "minus"
                size: 12
                title: L10n.tr("缩小地图")
                onClicked: map.zoomed(0.5)
            }
            IconButton {
                objectName: `${map.objectName}.in`
                symbol: "plus"
                size: 12
                title: L10n.tr("放大地图")
                onClicked: map.zoomed(2)
            }
        }
    }
    FocusRing { visible: map.activeFocus }
}
