// The settings of an on/off node.
import QtQuick
import Pellmora
import Pellmora.Views

NodeFields {
    title: L10n.tr("开关")

    NodePickerRow {
        key: "startsOn"
        title: L10n.tr("开始时")
        options: [
            {value: true, title: L10n.tr("开")},
            {value: false, title: L10n.tr("关")}
        ]
    }
}
