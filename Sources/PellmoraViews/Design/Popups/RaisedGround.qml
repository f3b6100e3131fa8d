// The ground of a menu or a sheet.
import QtQuick
import Pellmora.Views

Rectangle {
    property alias shadowBlur: shadow.blur

    color: Theme.raised
    border.color: Qt.tint(color, Theme.border)

    Shadow { id: shadow }
}
