// The symbol, the name and the note of the preset that is edited.
import QtQuick
import QtQuick.Layouts
import Pellmora

RowLayout {
    id: root

    required property Presenter editor

    spacing: 14

    PlainButton {
        id: symbolButton

        objectName: "presetEditor.symbol"
        implicitWidth: 56
        implicitHeight: 56
        radius: Theme.cardRadius
        label: L10n.tr("图标")
        tip: L10n.tr("选择图标")
        onClicked: symbols.open()
        Accessible.description: root.editor.state.symbol

        background: Rectangle {
            radius: symbolButton.radius
            color: symbolButton.down ? Theme.track : symbolButton.hovered ? Theme.hover : Theme.card
        }

        SymbolIcon {
            anchors.centerIn: parent
            name: root.editor.state.shownSymbol
            size: 28
        }
        Popover {
            id: symbols

            edge: Qt.RightEdge

            SymbolPicker {
                selected: root.editor.state.symbol
                onChosen: name => {
                    root.editor.setSymbol(name)
                    symbols.close()
                }
            }
        }
    }
    ColumnLayout {
        spacing: 6

        TextField {
            objectName: "presetEditor.name"
            focus: true
            font: Theme.title3
            placeholder: L10n.tr("名称")
            value: root.editor.state.name
            onEdited: text => root.editor.setName(text)
            Component.onCompleted: selectAll()
            Layout.fillWidth: true
        }
        TextField {
            objectName: "presetEditor.note"
            label: L10n.tr("说明")
            placeholder: L10n.tr("预设说明（可选）")
            value: root.editor.state.note
            onEdited: text => root.editor.setNote(text)
            Layout.fillWidth: true
        }
    }
}
