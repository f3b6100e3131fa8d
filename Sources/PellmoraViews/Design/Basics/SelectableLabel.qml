// Plain text that can be selected and copied.
import QtQuick
import Pellmora.Views

TextEdit {
    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font: Theme.body
    color: Theme.primary
    selectionColor: Qt.alpha(Theme.accent, 0.3)
    selectedTextColor: color

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
