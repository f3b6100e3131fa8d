// The settings of a timer node.
import QtQuick
import Pellmora
import Pellmora.Views

NodeFields {
    title: L10n.tr("计时器")

    SecondsField { title: L10n.tr("间隔（秒）") }

    NodePickerRow {
        key: "startsOn"
        title: L10n.tr("开始时")
        options: [
            {value: true, title: L10n.tr("开始计时")},
            {value: false, title: L10n.tr("先不计时")}
        ]
    }
}
