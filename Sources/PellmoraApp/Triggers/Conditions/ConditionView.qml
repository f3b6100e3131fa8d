// The controls for a condition of any kind.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Loader {
    id: root

    required property string kind
    required property Presenter condition
    readonly property var views: ({app, battery, location, time, script, wifi, focus: focusTimer})

    sourceComponent: views[kind]
    Layout.fillWidth: true

    Component { id: app; AppConditionView { condition: root.condition } }
    Component { id: battery; BatteryConditionView { condition: root.condition } }
    Component { id: location; LocationConditionView { condition: root.condition } }
    Component { id: time; TimeConditionView { condition: root.condition } }
    Component { id: script; ScriptConditionView { condition: root.condition } }
    Component { id: wifi; WiFiConditionView { condition: root.condition } }
    Component {
        id: focusTimer

        Label {
            text: L10n.tr("刘海栏的专注计时进行中时满足，计时结束或提前结束后不再满足。")
            font: Theme.callout
            color: Theme.secondary
        }
    }
}
