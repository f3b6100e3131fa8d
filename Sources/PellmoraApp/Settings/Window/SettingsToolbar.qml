// The strip above the pages: the sidebar's switch, and the title and the commands of the page.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Item {
    id: toolbar

    required property Presenter frame
    property bool showsSidebar
    property bool showsTitle

    signal sidebarToggled()

    implicitHeight: 46
    Layout.fillWidth: true
    Accessible.role: Accessible.ToolBar

    Component {
        id: command

        IconButton {
            required property var row

            objectName: row.id
            symbol: row.symbol
            title: row.title
            size: 16
            padding: 6
            enabled: row.enabled
            onClicked: toolbar.frame.perform(row.id)
        }
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 4

        IconButton {
            objectName: "settings.toggleSidebar"
            symbol: "sidebar.left"
            title: toolbar.showsSidebar ? L10n.tr("隐藏侧栏") : L10n.tr("显示侧栏")
            size: 16
            padding: 6
            onClicked: toolbar.sidebarToggled()
        }
        Repeater {
            model: KeyedListModel { rows: toolbar.frame.state.leadingCommands }
            delegate: command
        }
        Label {
            objectName: "settings.title"
            text: toolbar.frame.state.title
            font: Theme.font(14, Font.DemiBold)
            lines: 1
            leftPadding: 4
            opacity: toolbar.showsTitle ? 1 : 0
            Layout.fillWidth: true

            Behavior on opacity { Ease {} }
        }
        Repeater {
            model: KeyedListModel { rows: toolbar.frame.state.trailingCommands }
            delegate: command
        }
    }
}
