// What may go along with the message: a switch for each, and its very text.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: attachments

    required property Presenter form

    spacing: 8

    CheckBox {
        objectName: "feedback.diagnostics"
        title: L10n.tr("附上诊断信息")
        on: attachments.form.state.includesDiagnostics
        onRequested: on => attachments.form.setIncludesDiagnostics(on)
    }
    AttachmentPreview {
        objectName: "feedback.diagnosticsPreview"
        title: L10n.tr("查看诊断信息")
        text: attachments.form.state.diagnostics
        boxHeight: 120
    }
    CheckBox {
        objectName: "feedback.crashLog"
        visible: title !== ""
        title: attachments.form.state.crashSwitchTitle
        on: attachments.form.state.includesCrashLog
        onRequested: on => attachments.form.setIncludesCrashLog(on)
    }
    AttachmentPreview {
        objectName: "feedback.crashLogPreview"
        visible: attachments.form.state.showsCrashLog
        title: L10n.tr("查看崩溃报告")
        text: attachments.form.state.crashLog
        boxHeight: 160
    }
    Footnote {
        visible: attachments.form.state.showsCrashLog
        leftPadding: 0
        text: L10n.tr("崩溃报告里可能有文件路径（含你的用户名），发送前请看一下。")
    }
    Footnote {
        leftPadding: 0
        text: L10n.tr("不会附上截图、菜单栏项目名称或窗口标题。")
    }
}
