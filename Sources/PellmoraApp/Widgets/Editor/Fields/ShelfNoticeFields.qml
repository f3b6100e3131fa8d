// The settings of a node that sends a notice.
import QtQuick
import Pellmora
import Pellmora.Views

NodeFields {
    id: fields

    NodeTextRow {
        key: "text"
        title: L10n.tr("消息")
        placeholder: L10n.tr("接了文字输入时以输入为准")
    }

    NodeTextRow {
        key: "symbol"
        title: L10n.tr("图标（SF Symbols 名称）")
        fieldWidth: 120
    }

    NodePickerRow {
        key: "duration"
        title: L10n.tr("显示时长")
        options: fields.settings.durations
    }
}
