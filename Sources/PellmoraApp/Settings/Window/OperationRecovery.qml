// The steps that confirm what an operation has left unconfirmed.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter bar

    visible: steps.count > 0
    spacing: 8
    Layout.fillHeight: false
    Layout.margins: 10
    Layout.leftMargin: 28
    Layout.rightMargin: 28

    Repeater {
        model: KeyedListModel {
            id: steps

            rows: root.bar.state.recoveries
        }

        StatusBanner {
            required property var row

            objectName: `operation.${row.id}`
            kind: "warning"
            message: row.message
            actionTitle: row.actionTitle
            enabled: row.isPossible
            onActivated: root.bar.recover(row.id)
        }
    }
}
