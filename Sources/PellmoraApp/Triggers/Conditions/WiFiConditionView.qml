// The controls of a condition on the Wi-Fi connection.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter condition

    spacing: 12

    ConditionModeRow {
        name: "trigger.wifi.when"
        condition: root.condition
        options: [
            {value: "connectedToAny", title: L10n.tr("连接到任意 Wi-Fi 网络")},
            {value: "disconnectedFromAll", title: L10n.tr("没有连接任何 Wi-Fi 网络")},
            {value: "connectedTo", title: L10n.tr("连接到下面的网络")},
            {value: "notConnectedTo", title: L10n.tr("没有连接到下面的网络")}
        ]
    }
    Note {
        objectName: "trigger.wifi.source"
        text: root.condition.state.sourceNote
    }
    Note { text: root.condition.state.monitoringNote }
    ConditionRow {
        title: L10n.tr("网络名称（SSID）")
        enabled: root.condition.state.needsName

        TextField {
            objectName: "trigger.wifi.name"
            implicitWidth: 200
            placeholder: L10n.tr("网络名称")
            value: root.condition.state.networkName
            onEdited: text => root.condition.setNetworkName(text)
        }
        MenuButton {
            objectName: "trigger.wifi.nearby"
            title: L10n.tr("附近的网络")
            label: title
            entries: root.condition.state.nearby
            onChosen: name => root.condition.setNetworkName(name)
        }
    }
}
