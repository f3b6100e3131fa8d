// The editor of a widget: its canvas under any warning, and the library of nodes beside it.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Item {
    id: root

    required property Presenter editor

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: rule.height
        spacing: 0

        ColumnLayout {
            spacing: 0

            StatusBanner {
                objectName: "widget.warning"
                visible: message !== ""
                kind: "warning"
                message: root.editor.state.warning
                actionTitle: root.editor.state.warningAction
                onActivated: root.editor.trust()
                Layout.margins: 12
            }

            WidgetCanvas {
                canvas: root.editor.canvas
                panel: root.editor.panel
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }

        Divider { vertical: true }

        WidgetLibrary {
            library: root.editor.library
            Layout.fillHeight: true
        }
    }

    Divider {
        id: rule

        width: root.width
    }

    PageShown { onHidden: root.editor.saveNow() }
}
