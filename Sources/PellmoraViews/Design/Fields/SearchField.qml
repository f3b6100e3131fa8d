// A text field with a magnifying glass and a button that clears it. Answer `edited`.
import QtQuick
import Pellmora.Views

TextField {
    id: field

    placeholder: L10n.tr("搜索")
    leftPadding: 26
    rightPadding: 24
    Accessible.searchEdit: true

    SymbolIcon {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        name: "magnifyingglass"
        size: 12
        color: Theme.secondary
    }
    IconButton {
        objectName: `${field.objectName}.clear`
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: field.length > 0
        symbol: "xmark.circle.fill"
        size: 12
        title: L10n.tr("清除搜索")
        background: null
        focusPolicy: Qt.NoFocus
        onClicked: {
            field.clear()
            field.edited("")
        }
    }
}
