// What the central model has to say, on every page.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    id: banners

    required property Presenter frame
    readonly property var said: frame.state

    visible: said.isPreview || said.loadError + said.error + said.message !== ""
    spacing: 8
    Layout.fillHeight: false
    Layout.maximumWidth: Theme.pageWidth
    Layout.alignment: Qt.AlignHCenter
    Layout.bottomMargin: 12
    Layout.leftMargin: 28
    Layout.rightMargin: 28

    StatusBanner {
        objectName: "settings.preview"
        visible: banners.said.isPreview
        message: L10n.tr("界面预览：正在使用示例数据。所有更改仅保留在本次预览中，不影响真实配置和菜单栏。")
        actionTitle: L10n.tr("退出预览")
        onActivated: banners.frame.leavePreview()
    }
    StatusBanner {
        objectName: "settings.loadError"
        visible: message !== ""
        kind: "error"
        message: banners.said.loadError
        actionTitle: L10n.tr("重新读取")
        onActivated: banners.frame.reloadConfiguration()
    }
    StatusBanner {
        objectName: "settings.error"
        visible: message !== ""
        kind: "error"
        message: banners.said.error
        dismissible: true
        onDismissed: banners.frame.dismissError()
    }
    StatusBanner {
        objectName: "settings.message"
        visible: message !== ""
        message: banners.said.message
        dismissible: true
        onDismissed: banners.frame.dismissMessage()
    }
}
