// The nodes that can be added, by category. A click adds one.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Item {
    id: root

    required property Presenter library

    implicitWidth: 230

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 10

        SearchField {
            objectName: "widget.library.search"
            value: root.library.state.query
            placeholder: L10n.tr("搜索节点")
            onEdited: text => root.library.setQuery(text)
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
        }

        PopUpPicker {
            objectName: "widget.library.category"
            label: L10n.tr("分类")
            options: root.library.state.categories
            value: root.library.state.category
            onRequested: value => root.library.setCategory(value)
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
        }

        ScrollArea {
            padding: 4
            horizontalPadding: 6
            Layout.fillWidth: true
            Layout.fillHeight: true

            Repeater {
                model: KeyedListModel { rows: root.library.state.sections }

                ColumnLayout {
                    id: section

                    required property var row

                    spacing: 2

                    SectionHeader {
                        title: section.row.title
                        font: Theme.font(11, Font.DemiBold)
                        color: Theme.secondary
                        leftPadding: 6
                        bottomPadding: 2
                    }

                    Repeater {
                        model: KeyedListModel { rows: section.row.entries }

                        WidgetLibraryRow { onClicked: root.library.choose(row.id) }
                    }
                }
            }
        }
    }
}
