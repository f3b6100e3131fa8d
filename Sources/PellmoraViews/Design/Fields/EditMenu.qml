// Cut, copy and paste on a right click in a text field or area.
import QtQuick
import Pellmora.Views

ContextMenu {
    id: menu

    required property Item editor
    readonly property bool canCopy: editor.selectedText !== "" && editor.echoMode !== TextInput.Password

    name: "edit"
    entries: [
        {value: "cut", title: L10n.tr("剪切"), enabled: canCopy && !editor.readOnly},
        {value: "copy", title: L10n.tr("拷贝"), enabled: canCopy},
        {value: "paste", title: L10n.tr("粘贴"), enabled: !editor.readOnly},
        {separator: true},
        {value: "selectAll", title: L10n.tr("全选")}
    ]
    cursorShape: Qt.IBeamCursor
    onAboutToOpen: editor.forceActiveFocus()
    onChosen: command => editor[command]()
}
