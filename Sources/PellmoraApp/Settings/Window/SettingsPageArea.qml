// The pages that were visited. Each keeps its scroll position and its state while another is shown.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Item {
    id: area

    required property Presenter frame
    readonly property var cover: frame.state.cover
    // The page's own heading is out of sight: scrolled away, or under a cover.
    readonly property bool hidesHeading: !!cover.url || scrolled > 40
    property real scrolled

    function loadCover() {
        coverLoader.setSource(cover.url ?? "", cover.properties ?? {})
    }

    onCoverChanged: loadCover()
    Layout.fillWidth: true
    Layout.fillHeight: true

    Repeater {
        model: KeyedListModel { rows: area.frame.state.pages }

        PageScrollArea {
            id: scroller

            required property var row

            objectName: `settings.page.${row.id}`
            anchors.fill: parent
            topPadding: 6
            visible: row.id === area.frame.state.selected && !area.cover.url

            Binding {
                target: area
                property: "scrolled"
                value: scroller.contentY
                when: scroller.visible
                restoreMode: Binding.RestoreNone
            }
            Loader {
                Layout.fillWidth: true
                Component.onCompleted: setSource(scroller.row.url, {page: scroller.row.presenter})
            }
        }
    }
    Loader {
        id: coverLoader

        anchors.fill: parent
    }
    Divider {
        width: parent.width
        visible: area.scrolled > 0 || area.hidesHeading
    }
    OperationProgress { bar: area.frame.state.operationBar }
}
