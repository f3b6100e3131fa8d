// Each group with its members, which the three strips leave out.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter mirror

    visible: groups.count > 0
    spacing: 7
    Layout.topMargin: 4

    StripHeader {
        symbol: "star.square.on.square"
        title: L10n.tr("组内项目")
    }
    Repeater {
        model: KeyedListModel {
            id: groups

            rows: root.mirror.state.groups
        }

        StillStrip {
            id: group

            required property var row

            colors: root.mirror.state.colors
            tiles: row.members
            label: row.pill.label
            emptyText: tiles.length === 0 ? L10n.tr("还没有项目") : ""
            leadingRoom: pill.x + pill.width

            PlainButton {
                id: pill

                objectName: `layout.group.${group.row.id}`
                parent: group
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: group.row.pill.width
                height: group.row.pill.pictureSize.height
                radius: height / 2
                title: group.row.pill.label
                onClicked: {
                    const corner = mapToGlobal(0, 0)
                    root.mirror.editGroup(group.row.id, Qt.rect(corner.x, corner.y, width, height))
                }

                TilePicture { tile: group.row.pill }
            }
        }
    }
    Footnote { text: L10n.tr("组内项目要先移出项目组才能移动。在布局条上点项目组，可以增减组内项目。") }
}
