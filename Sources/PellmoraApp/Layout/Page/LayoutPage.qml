// The settings page on which the menu bar is rearranged.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter page

    spacing: 18

    PageShown {
        onShown: root.page.setShown(true)
        onHidden: root.page.setShown(false)
    }
    LayoutStatusStrip { page: root.page }
    PageHero {
        symbol: "inset.filled.topthird.square"
        tint: Theme.blue
        title: L10n.tr("菜单栏项目")
        subtitle: L10n.tr("在各分区之间拖动图标，重新排列菜单栏。")
    }
    ColumnLayout {
        visible: root.page.state.appliedPreset.id !== ""
        spacing: 6

        AppliedPresetCard {
            preset: root.page.state.appliedPreset
            label: L10n.tr("已应用的预设")
            onRemoveRequested: root.page.removePreset()
        }
        Footnote { text: L10n.tr("应用预设期间，在这里做的改动不会存进保存的布局，也不会存进预设。") }
    }
    OnDemandSection { page: root.page }
    StatusBanner {
        objectName: "layout.overflow"
        visible: root.page.state.overflows
        message: L10n.tr("菜单栏放不下展开后的隐藏项目，点击图标或唤出时改在 Pellmora 栏里显示它们，菜单栏本身不展开。")
    }
    LayoutMirror {
        visible: root.page.state.showsMirror
        mirror: root.page.state.mirror
    }
    LayoutHealthSection {
        visible: root.page.state.showsMirror
        health: root.page.state.health
    }
    Loader {
        active: root.page.state.showsBoard
        visible: active
        Layout.fillWidth: true

        sourceComponent: ColumnLayout {
            spacing: root.spacing

            LayoutStrips { board: root.page.state.board }
            LayoutInspector { board: root.page.state.board }
            PreviewControls { controls: root.page.state.previewControls }
        }
    }
    EmptyState {
        visible: root.page.state.asksForPermission
        symbol: "menubar.rectangle"
        title: L10n.tr("授权后显示真实菜单栏项目")
        message: L10n.tr("完成辅助功能授权后，这里会按实际位置列出当前菜单栏上的全部项目，拖动即可移动。")

        PillButton {
            objectName: "layout.openPermissions"
            title: L10n.tr("授予权限")
            style: "prominent"
            onClicked: root.page.requestPermissions()
        }
    }
}
