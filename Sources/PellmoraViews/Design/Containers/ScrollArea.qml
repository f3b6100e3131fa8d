// A column that scrolls, and follows the keyboard focus. Its implicit height is its content's.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pellmora.Views

Flickable {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding
    property real horizontalPadding: padding
    property real topPadding: padding
    // The column is centred once it is this wide.
    property real maximumContentWidth: Infinity
    // What the scroll bar needs beyond the padding, while there is one.
    property real gutter
    readonly property Item focusedItem: Window.activeFocusItem
    property bool adjustmentDue

    function reveal(item) {
        const clearance = 8
        const frame = item.mapToItem(area, 0, 0, item.width, item.height)
        if (frame.height > height)
            return
        wheel.scrollBy(Math.min(0, frame.top - clearance) || Math.max(0, frame.bottom + clearance - height))
    }

    function adjust() {
        adjustmentDue = false
        gutter = contentHeight > height + 1 ? Math.max(0, 16 - horizontalPadding) : 0
        wheel.scrollBy(0)
    }

    function holds(item) {
        return item !== null && (item === column || holds(item.parent))
    }

    implicitWidth: column.implicitWidth + 2 * horizontalPadding
    implicitHeight: contentHeight
    contentWidth: width
    contentHeight: topPadding + column.height + padding
    interactive: false
    clip: true

    // A layout goes on using a child that was taken away and deleted until its next polish, so the column changes
    // width only once the frame's polish is done.
    onContentHeightChanged: adjustmentDue = true
    onHeightChanged: adjustmentDue = true
    onFocusedItemChanged: {
        if (holds(focusedItem) && [Qt.TabFocusReason, Qt.BacktabFocusReason, undefined].includes(focusedItem.focusReason))
            reveal(focusedItem)
    }
    Keys.onPressed: event => {
        const direction = event.key === Qt.Key_PageDown ? 1 : event.key === Qt.Key_PageUp ? -1 : 0
        event.accepted = direction !== 0 && !(event.modifiers & Qt.ControlModifier)
        if (event.accepted)
            wheel.scrollBy(direction * height * 0.9)
    }
    T.ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column

        x: Math.round((area.width - area.gutter - width) / 2)
        y: area.topPadding
        width: Math.min(area.width - area.gutter - 2 * area.horizontalPadding, area.maximumContentWidth)
        spacing: 8
    }
    Connections {
        target: area.Window.window
        enabled: area.adjustmentDue
        function onAfterAnimating() { area.adjust() }
    }
    WheelScroller {
        id: wheel

        view: area
    }
}
