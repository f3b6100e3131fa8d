// The text of an attachment, in a box that folds away.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Disclosure {
    id: preview

    property alias text: box.value
    property alias boxHeight: box.implicitHeight

    expanded: true

    TextArea {
        id: box

        label: preview.title
        readOnly: true
        font: Kit.monospacedFont(11)
        Layout.fillWidth: true
    }
}
