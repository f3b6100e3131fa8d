// The controls of a condition that an application runs or is in front.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter condition

    spacing: 12

    ConditionRow {
        title: L10n.tr("应用")

        MenuButton {
            objectName: "trigger.app.application"
            title: root.condition.state.name
            entries: root.condition.state.entries
            onChosen: identifier => root.condition.choose(identifier)
            Layout.maximumWidth: 320
            Accessible.description: title
        }
    }
    Note {
        text: L10n.tr("列出正在运行的应用；没列出的可选“其他应用…”。")
        Layout.topMargin: -6
    }
    ConditionModeRow {
        name: "trigger.app.when"
        condition: root.condition
        options: [
            {value: "open", title: L10n.tr("应用正在运行")},
            {value: "frontmost", title: L10n.tr("应用在前台")}
        ]
    }

    ApplicationChooser { chooser: root.condition.chooser }
}
