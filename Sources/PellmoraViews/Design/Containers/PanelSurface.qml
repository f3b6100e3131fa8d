// The root of a floating panel's view. The panel takes its outline, and the implicit size of its one child.
import QtQuick
import Pellmora.Views

FocusScope {
    id: surface

    default property alias content: body.data
    property real padding
    property alias radius: bubble.radius
    property alias color: bubble.color
    property alias borderColor: bubble.borderColor
    property bool hasShadow: true
    property bool hasArrow

    // The panel sets these.
    property bool arrowAtBottom
    property alias arrowOffset: bubble.arrowOffset
    readonly property Bubble bubble: bubble

    readonly property real arrowRoom: hasArrow ? bubble.arrowLength : 0
    readonly property Item child: body.children[0] ?? null

    implicitWidth: (child?.implicitWidth ?? 0) + 2 * padding
    implicitHeight: (child?.implicitHeight ?? 0) + 2 * padding + arrowRoom
    focus: true

    Binding {
        target: surface.child
        property: "anchors.fill"
        value: body
    }

    // Without a compositor the window is cut to the outline, whose smoothed edge would otherwise blend with black.
    Rectangle {
        anchors.fill: parent
        visible: Host.margin === 0
        color: bubble.color
    }
    Item {
        id: frame

        y: surface.arrowAtBottom ? 0 : surface.arrowRoom
        width: surface.width
        height: surface.height - surface.arrowRoom

        Shadow {
            visible: surface.hasShadow && Host.margin > 0
            radius: bubble.radius
            blur: 24
        }
    }
    Bubble {
        id: bubble

        anchors.fill: parent
        radius: Theme.cardRadius
        color: Theme.raised
        borderColor: Theme.border
        arrowEdge: !surface.hasArrow ? 0 : surface.arrowAtBottom ? Qt.BottomEdge : Qt.TopEdge
    }
    Item {
        id: body

        anchors.fill: frame
        anchors.margins: surface.padding
    }
}
