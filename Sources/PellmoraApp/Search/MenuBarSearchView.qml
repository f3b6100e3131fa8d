// A field, and under it the menu bar items whose names match. The keyboard never leaves the field.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

PanelSurface {
    id: surface

    required property Presenter search
    readonly property string highlighted: search.state.highlighted

    function revealHighlighted() {
        list.positionViewAtIndex(results.indexOf(highlighted), ListView.Contain)
    }

    implicitWidth: 420
    implicitHeight: 340
    onHighlightedChanged: Qt.callLater(revealHighlighted)

    ColumnLayout {
        spacing: 0

        TextField {
            objectName: "search.field"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            leftPadding: 42
            rightPadding: 16
            focus: true
            bordered: false
            font: Theme.title3
            placeholder: L10n.tr("搜索菜单栏项目")
            value: surface.search.state.query
            onEdited: text => surface.search.setQuery(text)
            onAccepted: surface.search.selectHighlighted()
            Keys.onUpPressed: surface.search.moveHighlight(-1)
            Keys.onDownPressed: surface.search.moveHighlight(1)
            Keys.onEscapePressed: surface.search.close()
            Accessible.searchEdit: true

            SymbolIcon {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "magnifyingglass"
                size: 16
                color: Theme.secondary
            }
        }
        Divider {}
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollList {
                id: list

                anchors.fill: parent
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                spacing: 2
                model: KeyedListModel {
                    id: results

                    rows: surface.search.state.results
                }
                delegate: MouseArea {
                    id: result

                    required property var row
                    readonly property bool isHighlighted: row.id === surface.highlighted

                    objectName: `search.result.${row.id}`
                    width: list.width - (list.contentHeight > list.height ? 7 : 0)
                    height: 28
                    hoverEnabled: true
                    onClicked: surface.search.select(row.id)

                    Accessible.role: Accessible.ListItem
                    Accessible.name: row.name
                    Accessible.selected: isHighlighted
                    Accessible.onPressAction: surface.search.select(row.id)

                    Rectangle {
                        x: 6
                        width: parent.width - 2 * x
                        height: parent.height
                        visible: result.isHighlighted || result.containsMouse
                        radius: Theme.controlRadius
                        color: result.isHighlighted ? Theme.accent : Theme.hover
                    }
                    Label {
                        x: 16
                        width: parent.width - 2 * x
                        anchors.verticalCenter: parent.verticalCenter
                        text: result.row.name
                        lines: 1
                        color: result.isHighlighted ? "white" : Theme.primary
                        Accessible.ignored: true
                    }
                }
            }
            Label {
                anchors.centerIn: parent
                visible: results.count === 0
                text: L10n.tr("没有匹配的菜单栏项目")
                color: Theme.secondary
            }
        }
        Divider {}
        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            leftPadding: 16
            rightPadding: 16
            verticalAlignment: Text.AlignVCenter
            text: L10n.tr("回车：移到可见区并点开　Esc：关闭")
            lines: 1
            font: Theme.caption
            color: Theme.secondary
        }
    }
}
