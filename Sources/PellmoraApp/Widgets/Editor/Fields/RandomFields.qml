// The settings of a random number node.
import QtQuick
import Pellmora
import Pellmora.Views

NodeFields {
    title: L10n.tr("随机数")

    NodeNumberRow {
        key: "minimum"
        title: L10n.tr("最小值")
    }

    NodeNumberRow {
        key: "maximum"
        title: L10n.tr("最大值")
    }

    NodePickerRow {
        key: "decimal"
        title: L10n.tr("类型")
        options: [
            {value: false, title: L10n.tr("整数")},
            {value: true, title: L10n.tr("小数")}
        ]
    }
}
