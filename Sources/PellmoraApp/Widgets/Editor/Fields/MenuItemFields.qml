// The settings of a node that stands in the menu bar.
import QtQuick
import Pellmora
import Pellmora.Views

NodeFields {
    title: L10n.tr("菜单栏项目")

    NodeRow {
        id: icon

        key: "symbol"
        title: L10n.tr("图标")

        PushButton {
            objectName: icon.controlName
            implicitWidth: 44
            symbol: icon.setting
            label: L10n.format("图标：%@", icon.setting)
            onClicked: picking.open()

            Popover {
                id: picking

                edge: Qt.RightEdge

                SymbolPicker {
                    selected: icon.setting
                    onChosen: name => {
                        icon.request(name)
                        picking.close()
                    }
                }
            }
        }
    }

    NodeTextRow {
        key: "text"
        title: L10n.tr("文字")
        placeholder: L10n.tr("不显示")
    }

    NodePickerRow {
        key: "layout"
        title: L10n.tr("显示")
        options: [
            {value: "textRight", title: L10n.tr("文字在图标右边")},
            {value: "textLeft", title: L10n.tr("文字在图标左边")},
            {value: "iconOnly", title: L10n.tr("只显示图标")},
            {value: "textOnly", title: L10n.tr("只显示文字")}
        ]
    }

    NodeSwitchRow {
        key: "showsAtStart"
        title: L10n.tr("开始时显示在菜单栏上")
    }
}
