// A symbol such as "gearshape.fill", on a square of `size` points.
import QtQuick
import Pellmora.Views

SymbolImage {
    property int size: 14

    implicitWidth: size
    implicitHeight: size
    color: Theme.primary
}
