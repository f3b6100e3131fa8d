// The symbol, the name and the note of the preset that is edited.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

RowLayout {
    id: root

    required property Presenter editor

    spacing: 14

    SymbolWell {
        objectName: "presetEditor.symbol"
        symbolSize: 28
        symbol: root.editor.state.symbol
        fallback: root.editor.state.shownSymbol
        onRequested: symbol => root.editor.setSymbol(symbol)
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
