// The controls of a condition on the battery.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter condition

    spacing: 12

    ConditionModeRow {
        name: "trigger.battery.when"
        condition: root.condition
        options: [
            {value: "onBattery", title: L10n.tr("使用电池供电")},
            {value: "charging", title: L10n.tr("正在充电")},
            {value: "below", title: L10n.tr("电量低于或等于")},
            {value: "above", title: L10n.tr("电量高于")}
        ]
    }
    ConditionRow {
        title: L10n.tr("电量")
        enabled: root.condition.state.usesPercent

        Label {
            id: percent

            text: `${root.condition.state.percent}%`
            color: enabled ? Theme.secondary : Theme.tertiary
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 44
            Layout.rightMargin: 6
        }
        Slider {
            objectName: "trigger.battery.percent"
            implicitWidth: 340
            to: 100
            stepSize: 1
            value: root.condition.state.percent
            onRequested: percent => root.condition.setPercent(percent)
            Accessible.description: percent.text
        }
    }
    Note { text: root.condition.state.note }
}
