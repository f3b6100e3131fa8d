// The heading of a strip or a block of the layout editor. Its children go to its right end.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

RowLayout {
    property alias symbol: icon.name
    property alias title: heading.text

    spacing: 6
    Layout.fillHeight: false
    Layout.leftMargin: 2
    Layout.rightMargin: 2

    SymbolIcon {
        id: icon

        size: 15
        color: Theme.secondary
        Layout.preferredWidth: 20
    }
    Label {
        id: heading

        font: Theme.headline
        lines: 1
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
    }
}
