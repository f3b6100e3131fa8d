// The page that paints the menu bar. Every change shows on the real bar at once.
import QtQuick
import Pellmora
import Pellmora.Views

PageScaffold {
    id: appearance

    required property Presenter page
    readonly property string tintMode: field("tintMode").value
    readonly property bool isShaped: field("shapeMode").value !== "none"
    readonly property var caps: [{value: "square", title: L10n.tr("方形")}, {value: "round", title: L10n.tr("圆形")}]

    // A preference of the style that is being edited.
    function field(name) {
        return page.preference(`${page.state.stylePath}.${name}`)
    }

    component ColorRow: SettingsRow {
        id: row

        required property Presenter page
        property string role

        disabledReason: page.blockedReason

        ColorWell {
            objectName: `appearance.${row.role}`
            value: row.page.state.colors[row.role] ?? "transparent"
            onRequested: value => row.page.setColor(row.role, value)
        }
    }

    symbol: "paintbrush.fill"
    tint: Theme.pink
    title: L10n.tr("菜单栏外观")
    subtitle: L10n.tr("给菜单栏加上颜色、阴影、描边或圆角，改了即生效。")

    SettingsCard {
        SwitchRow {
            id: separateSchemes

            name: "appearance.followsSystem"
            preference: page.preference("menuBarAppearance.followsSystemAppearance")
            title: L10n.tr("浅色与深色分别设置")
            detail: L10n.tr("开启后浅色、深色各用一套；关闭时两种外观共用一套。")
        }
        SettingsRow {
            title: L10n.tr("正在编辑")
            detail: page.state.hiddenSchemeNote
            disabledReason: page.blockedReason
            visible: separateSchemes.preference.value

            SegmentedControl {
                objectName: "appearance.editing"
                minimumWidth: 160
                options: [{value: "light", title: L10n.tr("浅色")}, {value: "dark", title: L10n.tr("深色")}]
                value: page.state.editing
                onRequested: value => page.setEditing(value)
            }
        }
        SegmentsRow {
            name: "appearance.tint"
            preference: field("tintMode")
            title: L10n.tr("着色")
            controlWidth: 200
            options: [
                {value: "none", title: L10n.tr("无")},
                {value: "solid", title: L10n.tr("纯色")},
                {value: "gradient", title: L10n.tr("渐变")}
            ]
        }
        ColorRow {
            page: appearance.page
            role: "solid"
            title: L10n.tr("颜色")
            visible: tintMode === "solid"
        }
        ColorRow {
            page: appearance.page
            role: "gradientStart"
            title: L10n.tr("起点颜色")
            visible: tintMode === "gradient"
        }
        ColorRow {
            page: appearance.page
            role: "gradientEnd"
            title: L10n.tr("终点颜色")
            visible: tintMode === "gradient"
        }
        SwitchRow {
            name: "appearance.shadow"
            preference: field("shadowEnabled")
            title: L10n.tr("阴影")
        }
        ColorRow {
            page: appearance.page
            role: "shadowColor"
            title: L10n.tr("阴影颜色")
            visible: field("shadowEnabled").value
        }
        SliderRow {
            name: "appearance.borderWidth"
            preference: field("borderWidth")
            sliderScale: page.state.borderWidth
            title: L10n.tr("描边宽度")
            controlWidth: 140
        }
        ColorRow {
            page: appearance.page
            role: "borderColor"
            title: L10n.tr("描边颜色")
            visible: field("borderWidth").value > 0
        }
        SegmentsRow {
            name: "appearance.shape"
            preference: field("shapeMode")
            title: L10n.tr("形状")
            controlWidth: 260
            options: [
                {value: "none", title: L10n.tr("不改")},
                {value: "full", title: L10n.tr("整条圆角")},
                {value: "split", title: L10n.tr("从中间分开")}
            ]
        }
        SegmentsRow {
            name: "appearance.leadingCap"
            preference: field("leadingCap")
            title: L10n.tr("左端")
            visible: isShaped
            controlWidth: 140
            options: caps
        }
        SegmentsRow {
            name: "appearance.trailingCap"
            preference: field("trailingCap")
            title: L10n.tr("右端")
            visible: isShaped
            controlWidth: 140
            options: caps
        }
        SwitchRow {
            name: "appearance.inset"
            preference: field("inset")
            title: L10n.tr("向内收 5 pt")
            visible: isShaped
        }
    }
}
