// A hairline across a layout.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Rectangle {
    property bool vertical

    implicitWidth: 1
    implicitHeight: 1
    color: Theme.separator
    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
}
