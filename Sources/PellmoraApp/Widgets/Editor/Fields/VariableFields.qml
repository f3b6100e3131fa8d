// The settings of a variable node.
import QtQuick
import Pellmora
import Pellmora.Views

NodeFields {
    title: L10n.tr("变量")
    note: L10n.tr("脚本、网址与路径里写 {名字} 即换成它现在的值。")

    NodeTextRow {
        key: "name"
        title: L10n.tr("名字")
    }

    NodeTextRow {
        key: "initialValue"
        title: L10n.tr("初始值")
    }
}
