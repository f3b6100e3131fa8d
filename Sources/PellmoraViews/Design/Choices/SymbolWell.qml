// A large symbol that opens the symbol picker.
import QtQuick
import Pellmora.Views

PlainButton {
    id: well

    property string symbol
    // Drawn while `symbol` is not a known one.
    property string fallback
    property int side: 48
    property int symbolSize: side / 2

    signal requested(string symbol)

    implicitWidth: side
    implicitHeight: side
    radius: Theme.cardRadius
    label: L10n.tr("图标")
    tip: L10n.tr("选择图标")
    onClicked: symbols.open()
    Accessible.description: symbol

    background: Rectangle {
        radius: well.radius
        color: well.down ? Theme.track : well.hovered ? Theme.hover : Theme.card
    }

    SymbolIcon {
        anchors.centerIn: parent
        name: well.symbol
        fallback: well.fallback
        size: well.symbolSize
    }
    Popover {
        id: symbols

        edge: Qt.RightEdge

        SymbolPicker {
            selected: well.symbol
            onChosen: name => {
                well.requested(name)
                symbols.close()
            }
        }
    }
}
