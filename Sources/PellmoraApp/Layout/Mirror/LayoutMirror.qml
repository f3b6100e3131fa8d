// The real menu bar as three strips, and under them what belongs to it.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter mirror
    readonly property StripCarrier carrier: StripCarrier { owner: root }

    spacing: 14

    Repeater {
        model: KeyedListModel { rows: root.mirror.state.sections }

        ColumnLayout {
            id: section

            required property var row

            spacing: 7

            StripHeader {
                symbol: section.row.symbol
                title: section.row.title
            }
            MirrorCollectionStrip {
                objectName: `layout.strip.${section.row.id}`
                collection: section.row.collection
                carrier: root.carrier
                colors: root.mirror.state.colors
                label: section.row.summary
                updatingText: root.mirror.state.updatingText
            }
        }
    }
    Footnote {
        objectName: "layout.reading"
        text: root.mirror.state.readingNote
    }
    Footnote {
        visible: root.mirror.state.waitsForMenuBar
        text: L10n.tr("菜单栏当前未显示（例如正处在全屏应用中），系统不绘制菜单栏项目，暂时读不到图像。切换到桌面或退出全屏后，图像会自动补上。")
    }
    LayoutPalette {
        mirror: root.mirror
        carrier: root.carrier
        Layout.topMargin: 4
    }
    GroupedItems { mirror: root.mirror }
    UnmovableItems { mirror: root.mirror }

    Alert {
        objectName: "layout.pinnedNotice"
        shown: root.mirror.state.notice.shown
        title: root.mirror.state.notice.title
        message: root.mirror.state.notice.message
        cancelTitle: ""
        onDismissed: root.mirror.dismissNotice()
    }
}
