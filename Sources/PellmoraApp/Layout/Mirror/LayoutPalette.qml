// Where new spacers and groups are dragged from, and old ones are dropped to be deleted.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Rectangle {
    id: root

    required property Presenter mirror
    required property StripCarrier carrier

    readonly property var explanations: ({
        spacer: L10n.tr("把它拖到上面任一栏，就会在菜单栏的对应位置加入一个间隔符。之后在布局页或菜单栏上点间隔符，可以设置宽度和标签。"),
        group: L10n.tr("把它拖到上面任一栏，就会在菜单栏的对应位置加入一个项目组图标，点它即显示组里的项目。之后在布局页点项目组，或在菜单栏上右键点它，可以设置图标和组内项目。")
    })

    objectName: "layout.palette"
    implicitHeight: 46
    radius: Theme.cardRadius
    color: zone.isTargeted ? Qt.alpha(Theme.red, 0.12) : Theme.card
    border.width: zone.isTargeted ? 2 : 0
    border.color: Theme.red
    Layout.fillWidth: true

    StripDropZone {
        id: zone

        carrier: root.carrier
        consider: payload => root.mirror.canDiscard(payload)
        drop: payload => root.mirror.discard(payload)
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 12
        spacing: 8

        StripHeader {
            symbol: zone.isTargeted ? "trash" : "paintpalette"
            title: zone.isTargeted ? L10n.tr("移除") : L10n.tr("调色板")
        }
        Repeater {
            model: KeyedListModel { rows: root.mirror.state.palette }

            PlainButton {
                id: pill

                required property var row
                readonly property var tile: Theme.dark ? row.onDark : row.onLight

                objectName: `layout.palette.${row.id}`
                implicitWidth: tile.width
                implicitHeight: tile.pictureSize.height
                radius: height / 2
                title: tile.label
                tip: root.carrier.visible ? "" : root.explanations[row.id]
                onClicked: menu.open()
                Keys.forwardTo: [menu]

                TilePicture { tile: pill.tile }
                StripDragSource {
                    carrier: root.carrier
                    payload: pill.row.payload
                    look: pill.tile
                    slotWidth: 40
                    mayBegin: () => root.mirror.state.movable
                    onTapped: menu.open()
                }
                ContextMenu {
                    id: menu

                    entries: [{value: "visible", title: L10n.tr("加到“显示的项目”")},
                              {value: "hidden", title: L10n.tr("加到“隐藏项目”")},
                              {value: "alwaysHidden", title: L10n.tr("加到“始终隐藏”")}]
                    onChosen: region => root.mirror.add(pill.row.payload, region)
                }
            }
        }
    }
}
