// A small remark under a card. Without a text it takes no room.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Label {
    visible: text !== ""
    font: Theme.caption
    color: Theme.secondary
    leftPadding: 4
    rightPadding: 4
    Layout.fillWidth: true
}
