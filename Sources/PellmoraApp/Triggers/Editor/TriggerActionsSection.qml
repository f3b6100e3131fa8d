// What the edited trigger does while it fires: the preset that it applies and the items that it shows.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

SettingsCard {
    id: root

    required property Presenter editor
    readonly property var preset: editor.state.preset
    readonly property var items: editor.state.items

    padding: 16
    spacing: 12

    Label {
        text: L10n.tr("触发时")
        font: Theme.headline
    }
    ConditionRow {
        title: L10n.tr("激活预设")

        PopUpPicker {
            objectName: "trigger.preset"
            enabled: root.preset.isAvailable
            options: root.preset.options
            value: root.preset.value
            // Unlike `requested`, this also clears a preset that has been deleted and so shows as none.
            onChosen: value => root.editor.setPreset(value)
            Layout.maximumWidth: 320
        }
    }
    Note {
        text: root.preset.caption
        Layout.topMargin: -6
    }
    ConditionRow {
        title: L10n.tr("显示菜单栏项目")

        PlainButton {
            id: chooseItems

            objectName: "trigger.items"
            implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight + 6)
            leftPadding: root.items.glyphs.length > 0 ? 4 : 12
            rightPadding: root.items.glyphs.length > 0 && !root.items.absentNote ? 4 : 12
            title: L10n.tr("选择菜单栏项目")
            onClicked: root.editor.pickItems()
            Layout.maximumWidth: 370
            Accessible.description: L10n.format("已选 %@ 个", root.items.count)

            background: Bezel { pressed: chooseItems.down }
            contentItem: RowLayout {
                spacing: 4
                clip: true

                Label {
                    visible: root.items.count === 0
                    text: chooseItems.title
                    Accessible.ignored: true
                }
                Repeater {
                    model: root.items.glyphs

                    ItemGlyph {
                        required property var modelData

                        glyph: modelData
                    }
                }
                Note {
                    text: root.items.absentNote
                    lines: 1
                }
            }
        }
    }
    Note {
        visible: root.items.areAllShown
        text: L10n.tr("所选的项目都已在显示区，触发时不用挪动。")
        Layout.topMargin: -6
    }
}
