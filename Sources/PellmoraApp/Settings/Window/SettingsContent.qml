// The settings window: the sidebar, and beside it the toolbar, the banners and the pages.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

FocusScope {
    id: root

    required property Presenter frame
    property bool showsSidebar: true
    readonly property string selected: frame.state.selected

    // A control keeps the keyboard when its page is hidden, and would go on answering keys unseen.
    function takeFocusFromHiddenPage() {
        const holder = root.Window.activeFocusItem
        if (holder && !holder.visible)
            sidebar.forceActiveFocus(Qt.OtherFocusReason)
    }

    focus: true
    onSelectedChanged: Qt.callLater(takeFocusFromHiddenPage)
    Keys.onPressed: event => {
        event.accepted = event.modifiers === Qt.ControlModifier && [Qt.Key_PageUp, Qt.Key_PageDown].includes(event.key)
        if (event.accepted)
            frame.step(event.key === Qt.Key_PageUp ? -1 : 1)
    }

    SettingsSidebar {
        id: sidebar

        frame: root.frame
        height: root.height
        visible: root.showsSidebar
        focus: true
    }
    ColumnLayout {
        x: root.showsSidebar ? sidebar.width : 0
        width: root.width - x
        height: root.height
        spacing: 0

        SettingsToolbar {
            frame: root.frame
            showsSidebar: root.showsSidebar
            showsTitle: pageArea.hidesHeading
            onSidebarToggled: root.showsSidebar = !root.showsSidebar
        }
        SettingsBanners { frame: root.frame }
        OperationRecovery { bar: root.frame.state.operationBar }
        SettingsPageArea {
            id: pageArea

            frame: root.frame
        }
    }
}
