// A popover panel that grows with what is typed into it.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

PanelSurface {
    padding: 14
    hasArrow: true
    Keys.onEscapePressed: Host.close()

    ColumnLayout {
        spacing: 10

        TextField {
            focus: true
            onEdited: text => value = echo.text = text
            Layout.preferredWidth: 240
        }
        Label {
            id: echo

            text: "Nothing yet"
            Layout.preferredWidth: 240
        }
        Footnote {
            text: L10n.tr("本地配置需要检查，处理好之前不能修改设置。")
            Layout.preferredWidth: 240
        }
        PushButton {
            objectName: "disabled"
            title: L10n.tr("完成")
            tip: "<b>Why not</b>"
            enabled: false
        }
    }
}
