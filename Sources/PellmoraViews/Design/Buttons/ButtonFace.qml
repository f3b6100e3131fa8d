// The symbol and the title of a button, centred.
import QtQuick
import Pellmora.Views

Item {
    id: face

    property string title
    property string symbol
    property font font: Theme.body
    property color color: Theme.primary
    property int spacing: 6

    implicitWidth: (symbol ? icon.width : 0) + (symbol && title ? spacing : 0) + Math.ceil(text.implicitWidth)
    implicitHeight: Math.max(icon.height, 16)

    SymbolIcon {
        id: icon

        x: Math.max(0, Math.round((face.width - face.implicitWidth) / 2))
        anchors.verticalCenter: parent.verticalCenter
        visible: face.symbol !== ""
        name: face.symbol
        size: face.font.pixelSize
        color: face.color
    }

    Label {
        id: text

        x: icon.x + (face.symbol ? icon.width + face.spacing : 0)
        width: face.width - x
        anchors.verticalCenter: parent.verticalCenter
        text: face.title
        lines: 1
        font: face.font
        color: face.color
        Accessible.ignored: true
    }
}
