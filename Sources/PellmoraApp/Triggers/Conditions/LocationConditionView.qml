// The controls of a condition on where the computer is.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter condition
    readonly property QtObject region: condition.state

    spacing: 12

    LocationPermissionNote { condition: root.condition }
    RegionMap {
        objectName: "trigger.location.map"
        scene: root.condition.state.scene
        hasUser: root.condition.state.hasUser
        onPanned: (east, north) => root.condition.pan(east, north)
        onZoomed: factor => root.condition.zoom(factor)
        onUserRequested: root.condition.followUser()
        Layout.fillWidth: true
    }
    PushButton {
        objectName: "trigger.location.take"
        enabled: root.condition.state.canTakeRegion
        title: L10n.tr("以地图当前范围作为触发区域")
        onClicked: root.condition.takeRegion()
        Layout.alignment: Qt.AlignHCenter
    }
    Note { text: L10n.tr("拖动或缩放地图后点上面的按钮：地图中心为圆心，到上边缘的距离为半径，至少 1 公里。") }
    RowLayout {
        spacing: 0

        ConditionRow {
            title: L10n.tr("纬度")
            spacing: 0
            Layout.fillWidth: false

            NumberField {
                objectName: "trigger.location.latitude"
                implicitWidth: 82
                from: -90
                to: 90
                decimals: 4
                number: root.region.latitude
                onRequested: latitude => root.condition.setRegion(latitude, root.region.longitude, root.region.kilometres)
            }
        }
        Spacer {}
        ConditionRow {
            title: L10n.tr("经度")
            spacing: 0
            Layout.fillWidth: false

            NumberField {
                objectName: "trigger.location.longitude"
                implicitWidth: 82
                from: -180
                to: 180
                decimals: 4
                number: root.region.longitude
                onRequested: longitude => root.condition.setRegion(root.region.latitude, longitude, root.region.kilometres)
            }
        }
        Spacer {}
        ConditionRow {
            title: L10n.tr("半径（公里）")
            spacing: 0
            Layout.fillWidth: false

            NumberField {
                objectName: "trigger.location.radius"
                implicitWidth: 56
                to: 20000
                decimals: 1
                number: root.region.kilometres
                onRequested: kilometres => root.condition.setRegion(root.region.latitude, root.region.longitude, kilometres)
            }
        }
    }
    ConditionModeRow {
        name: "trigger.location.when"
        condition: root.condition
        options: [
            {value: "inside", title: L10n.tr("在区域内")},
            {value: "outside", title: L10n.tr("在区域外")}
        ]
    }
    Note { text: root.condition.state.note }
}
