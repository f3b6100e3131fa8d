// The sheet in which one of the installed applications is chosen. The keyboard stays in its search field.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Sheet {
    id: root

    required property Presenter chooser

    shown: chooser.state.isOpen
    label: chooser.state.heading
    preferredWidth: 400
    onAccepted: chooser.confirm()
    onDismissed: chooser.close()

    ColumnLayout {
        spacing: 12

        Label {
            text: root.chooser.state.heading
            font: Theme.headline
            Layout.fillWidth: true
        }
        SearchField {
            objectName: "applicationChooser.search"
            focus: true
            value: root.chooser.state.search
            onEdited: text => root.chooser.search(text)
            Keys.onUpPressed: root.chooser.select(root.chooser.state.selection - 1)
            Keys.onDownPressed: root.chooser.select(root.chooser.state.selection + 1)
            Layout.fillWidth: true
        }
        FieldGround {
            implicitHeight: 300
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollList {
                id: matches

                readonly property int selection: root.chooser.state.selection

                anchors.fill: parent
                anchors.margins: 5
                model: root.chooser.state.matches
                onSelectionChanged: positionViewAtIndex(selection, ListView.Contain)

                delegate: PlainButton {
                    id: match

                    required property var modelData
                    required property int index

                    objectName: `applicationChooser.${modelData.id}`
                    width: matches.width
                    padding: 5
                    title: modelData.name
                    selected: index === matches.selection
                    focusPolicy: Qt.NoFocus
                    onClicked: root.chooser.select(index)
                    onDoubleClicked: root.chooser.confirm()

                    background: Rectangle {
                        radius: match.radius
                        color: match.selected ? Qt.alpha(Theme.accent, 0.16) : match.hovered ? Theme.hover : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: 8

                        Picture {
                            image: root.chooser.icon(match.modelData.iconName)
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24

                            SymbolTile {
                                anchors.centerIn: parent
                                visible: parent.empty
                                symbol: "macwindow"
                                tint: Theme.gray
                                side: 22
                            }
                        }
                        Label {
                            text: match.title
                            lines: 1
                            Layout.fillWidth: true
                            Accessible.ignored: true
                        }
                    }
                }
            }
            Label {
                anchors.centerIn: parent
                visible: matches.count === 0
                text: L10n.tr("没有匹配的应用")
                color: Theme.secondary
            }
        }
        SheetFooter {
            name: "applicationChooser"
            confirmTitle: L10n.tr("选择")
            canConfirm: matches.count > 0
            onCancelled: root.chooser.close()
            onConfirmed: root.chooser.confirm()
        }
    }
}
