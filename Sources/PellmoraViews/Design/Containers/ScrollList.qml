// A list that builds only the rows in sight.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

ListView {
    id: list

    implicitHeight: contentHeight + topMargin + bottomMargin
    interactive: false
    keyNavigationEnabled: true
    highlightMoveDuration: 0
    highlightResizeDuration: 0
    clip: true
    T.ScrollBar.vertical: ScrollBar {}
    Accessible.role: Accessible.List

    WheelScroller { view: list }
}
