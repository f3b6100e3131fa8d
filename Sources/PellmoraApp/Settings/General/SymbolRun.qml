// Sample status items, side by side.
import QtQuick
import Pellmora.Views

Row {
    property var symbols: []

    Repeater {
        model: parent.symbols

        SymbolIcon {
            required property string modelData

            name: modelData
            size: 12
        }
    }
}
