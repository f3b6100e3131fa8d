// The items that rest after moves that failed again and again.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter mirror

    objectName: "layout.unmovable"
    visible: mirror.state.unmovable.length > 0
    spacing: 7
    Layout.topMargin: 4

    StripHeader {
        symbol: "exclamationmark.triangle"
        title: L10n.tr("无法移动的项目")

        PushButton {
            objectName: "layout.unmovable.retry"
            title: L10n.tr("立即重试")
            style: "link"
            font: Theme.callout
            enabled: root.mirror.state.retryRefusal === ""
            tip: root.mirror.state.retryRefusal || L10n.tr("清除失败记录并马上按保存的布局整理。")
            onClicked: root.mirror.retryUnmovable()
        }
    }
    StillStrip {
        colors: root.mirror.state.colors
        tiles: root.mirror.state.unmovable
        label: L10n.tr("无法移动的项目")
    }
    Footnote { text: L10n.tr("这些项目整理时屡次没能移到位，5 分钟内不再尝试；到时会自动再试，也可以点“立即重试”。") }
}
