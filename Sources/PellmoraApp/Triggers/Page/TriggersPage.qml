// The settings page of the triggers.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

PageScaffold {
    id: root

    required property Presenter page
    readonly property bool isEditable: page.blockedReason === ""

    symbol: "bolt.fill"
    tint: Theme.yellow
    title: L10n.tr("触发器")
    subtitle: L10n.tr("条件满足时显示指定的菜单栏项目，例如断开 Wi-Fi 时显示 Wi-Fi。")

    StatusBanner {
        objectName: "triggers.indexing"
        visible: !root.page.state.isIndexing
        message: L10n.tr("项目索引已关闭：触发时会先读一遍菜单栏再找要显示的项目，可能慢几秒。")
        actionTitle: L10n.tr("前往高级设置")
        onActivated: root.page.showAdvancedSettings()
    }
    RowLayout {
        readonly property string controlLabel: L10n.tr("触发器已启用")

        spacing: 10
        Layout.rightMargin: 4
        Layout.alignment: Qt.AlignRight

        Label { text: parent.controlLabel }
        PreferenceSwitch {
            objectName: "triggers.enabled"
            enabled: root.isEditable
            preference: root.page.preference("triggers.enabled")
        }
    }
    SettingsCard {
        padding: 6

        Repeater {
            id: rows

            model: KeyedListModel { rows: root.page.state.rows }

            TriggerRow {
                required property int index

                objectName: `triggers.row.${index}`
                page: root.page
                isEditable: root.isEditable
                Keys.onUpPressed: rows.itemAt(index - 1)?.takeSelection()
                Keys.onDownPressed: rows.itemAt(index + 1)?.takeSelection()
            }
        }
        PlainButton {
            id: largeAdd

            objectName: "triggers.addLarge"
            implicitHeight: 88
            radius: 8
            enabled: root.isEditable
            title: L10n.tr("添加触发器")
            tip: title
            onClicked: root.page.add()
            Layout.fillWidth: true

            background: Rectangle {
                radius: largeAdd.radius
                color: largeAdd.hovered && largeAdd.enabled ? Theme.card : "transparent"
            }

            SymbolIcon {
                anchors.centerIn: parent
                name: "plus"
                size: 28
                color: Theme.secondary
            }
        }
    }
    Footnote { text: root.page.blockedReason }
    RowLayout {
        spacing: 8
        enabled: root.isEditable
        Layout.alignment: Qt.AlignRight

        PillButton {
            objectName: "triggers.delete"
            style: "secondary"
            enabled: root.page.state.hasSelection
            title: L10n.tr("删除触发器")
            onClicked: root.page.deleteSelected()
        }
        PillButton {
            objectName: "triggers.add"
            style: "secondary"
            title: L10n.tr("添加触发器")
            onClicked: root.page.add()
        }
    }

    TriggerEditor { editor: root.page.editor }
}
