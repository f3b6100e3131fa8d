// The application's icon. Its artwork fills `size`; the margin and the shadow around that overhang.
import QtQuick
import Pellmora.Views

Item {
    id: icon

    property int size: 64

    implicitWidth: size
    implicitHeight: size

    Picture {
        anchors.centerIn: parent
        width: 2 * Math.round(icon.size * 1024 / 824 / 2)
        height: width
        image: Kit.applicationIcon(width * Screen.devicePixelRatio)
    }
}
