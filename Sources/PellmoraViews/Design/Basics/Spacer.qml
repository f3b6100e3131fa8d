// Takes the room that is left in a row, or in a column if it is `vertical`.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Item {
    property bool vertical

    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
}
