// One line of text. It shows `value`: answer `edited` to take every keystroke, or `committed` to take the text on
// Return and on leaving the field. Whatever was not taken is dropped then.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

T.TextField {
    id: field

    property string value
    property string placeholder
    property string label: parent?.controlLabel || placeholder
    property bool bordered: true
    property real radius: Theme.controlRadius

    signal edited(string text)
    signal committed(string text)

    function commit() {
        if (text !== value)
            committed(text)
        showValue()
    }

    function showValue() {
        if (text === value)
            return
        text = value
        if (!activeFocus)
            cursorPosition = 0
    }

    implicitWidth: 180
    implicitHeight: Math.max(Theme.controlHeight, font.pixelSize + 11) + topPadding + bottomPadding
    leftPadding: bordered ? 7 : 0
    rightPadding: leftPadding
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.body
    color: Theme.primary
    selectionColor: Qt.alpha(Theme.accent, activeFocus || editMenu.isOpen ? 0.3 : 0)
    selectedTextColor: color
    selectByMouse: true
    persistentSelection: editMenu.isOpen
    opacity: enabled ? 1 : Theme.disabledOpacity

    onValueChanged: showValue()
    onTextEdited: edited(text)
    onEditingFinished: if (!editMenu.isOpen) commit()

    Accessible.name: label

    background: FieldGround {
        visible: field.bordered
        radius: field.radius
        focused: field.activeFocus
    }

    Label {
        x: field.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: field.width - field.leftPadding - field.rightPadding
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholder
        lines: 1
        font: field.font
        color: Theme.ink(0.36)
        horizontalAlignment: field.horizontalAlignment
        Accessible.ignored: true
    }
    EditMenu {
        id: editMenu

        editor: field
    }
}
