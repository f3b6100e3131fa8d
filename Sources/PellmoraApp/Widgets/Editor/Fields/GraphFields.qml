// The settings of a graph node, and the colours of its lines.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: graph

    required property Presenter panel
    readonly property var settings: panel.state.settings

    spacing: 16

    NodeFields {
        panel: graph.panel
        title: L10n.tr("图表")

        NodePickerRow {
            key: "style"
            title: L10n.tr("样式")
            options: [
                {value: "line", title: L10n.tr("折线图")},
                {value: "pie", title: L10n.tr("饼图")},
                {value: "verticalBars", title: L10n.tr("竖条图")},
                {value: "horizontalBars", title: L10n.tr("横条图")}
            ]
        }

        NodeStepperRow {
            key: "lineCount"
            title: graph.settings.countTitle
            from: 1
            to: graph.settings.maxLines
        }

        NodeStepperRow {
            key: "dataPoints"
            title: L10n.tr("数据点数")
            from: graph.settings.dataPointRange[0]
            to: graph.settings.dataPointRange[1]
        }

        NodeNumberRow {
            key: "minimum"
            title: L10n.tr("最小值")
            editable: !graph.settings.usesSeenRange
        }

        NodeNumberRow {
            key: "maximum"
            title: L10n.tr("最大值")
            editable: !graph.settings.usesSeenRange
        }

        NodeSwitchRow {
            key: "usesSeenRange"
            title: L10n.tr("用见过的最大、最小值")
        }

        NodeRow {
            id: widthRow

            key: "width"
            title: L10n.tr("宽度")

            Slider {
                objectName: widthRow.controlName
                from: graph.settings.widthRange[0]
                to: graph.settings.widthRange[1]
                stepSize: 1
                value: widthRow.setting
                onRequested: value => widthRow.request(value)
            }

            Label {
                text: widthRow.setting
                color: Theme.secondary
                horizontalAlignment: Text.AlignRight
                Layout.preferredWidth: 32
            }
        }

        NodeSwitchRow {
            key: "bordered"
            title: L10n.tr("边框")
        }

        NodeTextRow {
            key: "label"
            title: L10n.tr("标签")
            placeholder: L10n.tr("不显示")
        }

        NodePickerRow {
            key: "labelPosition"
            title: L10n.tr("标签位置")
            options: [
                {value: "left", title: L10n.tr("左边")},
                {value: "bottom", title: L10n.tr("下方")},
                {value: "right", title: L10n.tr("右边")}
            ]
        }
    }

    NodeFields {
        panel: graph.panel
        title: L10n.tr("颜色")
        note: L10n.tr("不自选颜色时跟随菜单栏文字颜色，深浅色下都看得清。")

        Repeater {
            model: KeyedListModel { rows: graph.settings.lines }

            LineColorRow { panel: graph.panel }
        }
    }
}
