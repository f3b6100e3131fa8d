// The verdict on a test run, and what the script printed.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    id: root

    property alias kind: banner.kind
    property alias verdict: banner.message
    property string output

    spacing: 6

    StatusBanner {
        id: banner

        objectName: "trigger.script.verdict"
    }
    ScrollArea {
        visible: root.output !== ""
        horizontalPadding: 12
        Layout.fillWidth: true
        Layout.maximumHeight: 90

        SelectableLabel {
            objectName: "trigger.script.output"
            text: root.output
            font: Kit.monospacedFont(11)
            Layout.fillWidth: true
            Accessible.name: L10n.tr("脚本输出")
            Accessible.description: text
        }
    }
}
