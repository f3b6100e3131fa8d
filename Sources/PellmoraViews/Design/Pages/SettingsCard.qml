// A rounded card around a column: rows as they are, or anything else with some `padding`.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Rectangle {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.cardRadius
    color: Theme.card
    Layout.fillWidth: true

    ColumnLayout {
        id: column

        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 0
    }
}
