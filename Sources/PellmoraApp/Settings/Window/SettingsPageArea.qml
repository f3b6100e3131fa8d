// The pages that were visited. Each keeps its scroll position and its state while another is shown.
import QtQuick
import QtQuick.Layouts
import Pellmora

Item {
    id: area

    required property Presenter frame
    readonly property var cover: frame.state.cover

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
            visible: row.id === area.frame.state.selected && !area.cover.url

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
}
