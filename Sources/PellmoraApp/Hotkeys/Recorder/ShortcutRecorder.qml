// The field that records a key combination. It takes the keyboard as it appears; its owner removes it when done.
// The owner's presenter registers `KeyCapture`, whose signals these are.
import QtQuick
import Pellmora
import Pellmora.Views

KeyCapture {
    id: recorder

    property string validationError
    readonly property string prompt: L10n.tr("请按下快捷键")
    // Screen readers take this as the value.
    readonly property string text: validationError || prompt

    implicitWidth: 200
    implicitHeight: 76
    focus: true
    Component.onCompleted: Qt.callLater(forceActiveFocus)

    Accessible.role: Accessible.EditableText
    Accessible.name: L10n.tr("快捷键录入框")
    Accessible.description: L10n.tr("请按 Command、Control 或 Option 搭配一个按键；按 Esc 或 Tab 取消。")

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 8
        color: Theme.field
        border.width: 2
        border.color: recorder.activeFocus ? Theme.accent : Theme.separator
    }
    Label {
        anchors.centerIn: parent
        text: recorder.prompt
        font: Theme.font(17, Font.Medium)
        Accessible.ignored: true
    }
}
