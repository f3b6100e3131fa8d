// A group's icon and title, and its members, which are clicked or dragged in and out.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter editor
    readonly property var group: editor.state
    readonly property StripCarrier carrier: StripCarrier { owner: root }

    spacing: 14

    RowLayout {
        enabled: root.group.editable
        spacing: 8

        PlainButton {
            id: symbolButton

            objectName: "palette.symbol"
            implicitWidth: 36
            implicitHeight: Theme.controlHeight
            label: L10n.tr("图标")
            tip: L10n.tr("选择图标")
            onClicked: symbols.open()
            Accessible.description: root.group.symbol

            background: Bezel { pressed: symbolButton.down }

            SymbolIcon {
                anchors.centerIn: parent
                name: root.group.symbol
                fallback: "star.square.on.square"
                size: 15
            }
            Popover {
                id: symbols

                edge: Qt.RightEdge
                padding: 8

                SymbolPicker {
                    selected: root.group.symbol
                    onChosen: name => {
                        root.editor.setSymbol(name)
                        symbols.close()
                    }
                }
            }
        }
        TextField {
            id: titleField

            objectName: "palette.title"
            label: L10n.tr("标题")
            placeholder: L10n.tr("标题，留空则只显示图标")
            value: root.group.title
            onEdited: typed => {
                root.editor.setTitle(typed)
                showValue()
            }
            Layout.fillWidth: true
        }
        EmojiButton {
            objectName: "palette.title.emoji"
            field: titleField
        }
    }
    EditorSwitch {
        name: "palette.showsOnHover"
        enabled: root.group.editable
        controlLabel: L10n.tr("指针停在项目组上时显示组内项目")
        on: root.group.showsOnHover
        onRequested: on => root.editor.setShowsOnHover(on)
    }
    Repeater {
        model: ["members", "candidates"]

        ColumnLayout {
            id: block

            required property string modelData

            spacing: 6

            Label {
                id: heading

                text: block.modelData === "members" ? L10n.tr("组内项目") : L10n.tr("可加入的项目")
            }
            MirrorCollectionStrip {
                objectName: `palette.${block.modelData}`
                collection: root.group[block.modelData]
                carrier: root.carrier
                colors: root.group.colors
                label: L10n.format("%@，%@ 个项目", heading.text, tiles.length)
            }
        }
    }
    Footnote {
        leftPadding: 0
        text: L10n.tr("加入的项目会移到“始终隐藏”。点菜单栏上的项目组图标即可打开它们。")
    }
}
