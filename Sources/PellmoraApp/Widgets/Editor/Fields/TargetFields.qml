// The settings of a node that opens a file or an address.
import QtQuick
import Pellmora
import Pellmora.Views

NodeFields {
    id: fields

    title: settings.isURL ? L10n.tr("打开网址") : L10n.tr("打开文件")
    note: L10n.tr("可以用 {input} 和 {名字} 换进收到的数据与变量的值。")

    NodeTextRow {
        key: "target"
        title: fields.settings.isURL ? L10n.tr("网址") : L10n.tr("路径")
        fieldWidth: fields.settings.isURL ? 244 : 236 - choose.implicitWidth

        PushButton {
            id: choose

            objectName: "widget.settings.choose"
            visible: !fields.settings.isURL
            title: L10n.tr("选择…")
            onClicked: chooser.chooseFileOrFolder()

            FileChooser {
                id: chooser

                title: fields.title
                onChosen: path => fields.panel.setTargetPath(path)
            }
        }
    }
}
