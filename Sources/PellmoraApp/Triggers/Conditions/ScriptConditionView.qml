// The controls of a condition that a shell script decides.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter condition

    spacing: 12

    Label {
        text: L10n.tr("用来判断要不要显示项目的 Shell 脚本：")
        Layout.fillWidth: true
    }
    TextArea {
        objectName: "trigger.script.text"
        implicitHeight: 150
        font: Theme.monospaced
        label: L10n.tr("Shell 脚本")
        value: root.condition.state.script
        onEdited: text => root.condition.setScript(text)
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: 12

        Note { text: L10n.tr("输出 1、yes 或 true 时满足，其余输出都不满足，不分大小写。脚本以它自己的身份运行，用不了 Pellmora 的辅助功能与屏幕录制权限。") }
        Spinner {
            visible: root.condition.state.isRunning
            size: 16
            Layout.topMargin: 4
            Layout.alignment: Qt.AlignTop
        }
        PushButton {
            objectName: "trigger.script.run"
            enabled: root.condition.state.canRun
            title: L10n.tr("试运行")
            onClicked: root.condition.testRun()
            Layout.alignment: Qt.AlignTop
        }
    }
    ScriptOutcomeView {
        visible: verdict !== ""
        kind: root.condition.state.verdictKind
        verdict: root.condition.state.verdict
        output: root.condition.state.output
    }
    ConditionRow {
        title: L10n.tr("运行间隔")

        PopUpPicker {
            objectName: "trigger.script.interval"
            options: root.condition.state.intervals
            value: root.condition.state.interval
            onRequested: seconds => root.condition.setInterval(seconds)
        }
    }
    Note {
        text: L10n.tr("只在其余条件都满足时才运行。")
        Layout.topMargin: -6
    }
}
