// The saved layout as three strips.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter board
    readonly property StripCarrier carrier: StripCarrier { owner: root }

    spacing: 14

    Repeater {
        model: KeyedListModel { rows: root.board.state.sections }

        ColumnLayout {
            id: region

            required property var row

            spacing: 7

            StripHeader {
                symbol: region.row.symbol
                title: region.row.title
            }
            RegionStrip {
                board: root.board
                section: region.row
                carrier: root.carrier
            }
        }
    }
}
