// The last row of a sheet: its children at the left, and at the right the buttons "<name>.cancel" and "<name>.done".
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

RowLayout {
    id: footer

    default property alias leading: leading.data
    property string name
    property string confirmTitle: L10n.tr("完成")
    property bool canConfirm: true

    signal cancelled()
    signal confirmed()

    spacing: 8
    Layout.fillHeight: false

    RowLayout {
        id: leading

        Layout.fillWidth: false
    }
    Spacer {}
    PushButton {
        objectName: `${footer.name}.cancel`
        title: L10n.tr("取消")
        onClicked: footer.cancelled()
        Layout.minimumWidth: 72
    }
    PushButton {
        objectName: `${footer.name}.done`
        enabled: footer.canConfirm
        style: "prominent"
        title: footer.confirmTitle
        onClicked: footer.confirmed()
        Layout.minimumWidth: 72
    }
}
