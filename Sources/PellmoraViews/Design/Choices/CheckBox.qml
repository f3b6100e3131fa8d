// A box with a title, or a radio button if it is `round`.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

PlainButton {
    id: control

    property bool on
    property bool round

    signal requested(bool on)

    label: title || (parent?.controlLabel ?? "")
    ringsFocus: false
    onClicked: requested(round || !control.on)

    Accessible.role: round ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: control.on
    Accessible.onToggleAction: if (enabled) clicked()

    contentItem: RowLayout {
        spacing: 7

        Bezel {
            implicitWidth: 16
            implicitHeight: 16
            radius: control.round ? 8 : 4
            prominent: control.on
            pressed: control.down
            border.color: Theme.ink(0.22)

            SymbolIcon {
                anchors.centerIn: parent
                visible: control.on
                name: control.round ? "circle.fill" : "checkmark"
                size: control.round ? 6 : 12
                bold: !control.round
                color: "white"
            }
            FocusRing { visible: control.visualFocus }
        }
        Label {
            visible: text !== ""
            text: control.title
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
