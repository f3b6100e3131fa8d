// A searchable grid of symbols, for a popover.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pellmora.Views

ColumnLayout {
    id: picker

    property string selected

    signal chosen(string name)

    spacing: 8

    SearchField {
        id: search

        objectName: "symbolPicker.search"
        focus: true
        placeholder: L10n.tr("搜索 SF Symbols")
        onEdited: text => value = text
        Layout.fillWidth: true
    }

    GridView {
        id: grid

        objectName: "symbolPicker.grid"
        implicitWidth: 286
        implicitHeight: 226
        cellWidth: 46
        cellHeight: 40
        clip: true
        interactive: false
        keyNavigationEnabled: true
        highlightMoveDuration: 0
        activeFocusOnTab: count > 0
        model: Kit.symbolsMatching(search.value)
        Keys.onReturnPressed: currentItem?.clicked()
        T.ScrollBar.vertical: ScrollBar {}

        delegate: Item {
            id: cell

            required property string modelData

            function clicked() {
                picker.chosen(modelData)
            }

            width: grid.cellWidth
            height: grid.cellHeight
            Keys.onSpacePressed: clicked()

            IconButton {
                objectName: `symbolPicker.${cell.modelData}`
                anchors.centerIn: parent
                padding: 7
                size: 16
                symbol: cell.modelData
                title: cell.modelData
                selected: cell.modelData === picker.selected
                color: Theme.primary
                focusPolicy: Qt.NoFocus
                onClicked: cell.clicked()

                FocusRing { visible: cell.activeFocus }
            }
        }

        WheelScroller { view: grid }
        Label {
            parent: grid
            anchors.centerIn: parent
            width: parent.width
            visible: grid.count === 0
            text: L10n.format("没有名称含“%@”的符号。", search.value)
            font: Theme.callout
            color: Theme.secondary
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
