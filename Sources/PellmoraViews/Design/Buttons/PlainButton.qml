// A button without a look of its own, and the base of all others. Its `contentItem` gives it its size.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

T.AbstractButton {
    id: button

    property string title
    // What a screen reader calls it.
    property string label: title
    property string tip
    property real radius: Theme.controlRadius
    property bool selected
    property bool ringsFocus: true

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: tip === label ? "" : tip
    Accessible.selected: selected
    Accessible.onPressAction: if (enabled) clicked()

    Tip { text: button.tip }
    FocusRing { visible: button.visualFocus && button.ringsFocus }
}
