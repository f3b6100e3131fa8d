// The settings of a switch node.
import QtQuick
import Pellmora
import Pellmora.Views

NodeFields {
    title: L10n.tr("切换")

    NodePickerRow {
        key: "switchesOutputs"
        title: L10n.tr("切换什么")
        options: [
            {value: true, title: L10n.tr("切换输出（一进两出）")},
            {value: false, title: L10n.tr("切换输入（两进一出）")}
        ]
    }

    NodePickerRow {
        key: "startsOnSecond"
        title: L10n.tr("开始时")
        options: [
            {value: false, title: L10n.tr("第一路")},
            {value: true, title: L10n.tr("第二路")}
        ]
    }
}
