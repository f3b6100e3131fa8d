// The controls of a condition on the time of day and the weekday.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter condition

    spacing: 12

    ConditionRow {
        title: root.condition.state.fromTitle

        TimeField {
            objectName: "trigger.time.from"
            minutes: root.condition.state.from
            onRequested: minutes => root.condition.setFrom(minutes)
        }
    }
    ConditionRow {
        title: L10n.tr("结束")

        TimeField {
            objectName: "trigger.time.to"
            minutes: root.condition.state.to
            onRequested: minutes => root.condition.setTo(minutes)
        }
    }
    ConditionRow {
        title: L10n.tr("重复")
        spacing: 4

        Repeater {
            model: KeyedListModel { rows: root.condition.state.weekdays }

            PushButton {
                required property var row

                objectName: `trigger.time.weekday.${row.id}`
                implicitWidth: 32
                horizontalPadding: 0
                title: row.initial
                label: row.name
                tip: row.name
                selected: row.isOn
                onClicked: root.condition.toggleWeekday(row.weekday)
                Accessible.checkable: true
                Accessible.checked: row.isOn
            }
        }
    }
    Note { text: root.condition.state.note }
}
