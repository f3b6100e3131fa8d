// The picture or else the symbol beside a menu entry's title. Without either it takes no room.
import QtQuick
import Pellmora.Views

Item {
    id: icon

    property string symbol
    property var image
    property bool isTemplate
    property color color: Theme.primary

    implicitWidth: picture.empty ? 14 : 18
    implicitHeight: implicitWidth
    visible: symbol !== "" || !picture.empty

    SymbolIcon {
        visible: picture.empty
        name: icon.symbol
        color: icon.color
    }
    Picture {
        id: picture

        anchors.fill: parent
        image: icon.image
        tint: icon.isTemplate ? icon.color : "transparent"
    }
}
