// The application's icon in a floating ring of menu bar symbols, above its name.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    id: hero

    // Clockwise from the right.
    readonly property var ring: [
        {symbol: "wifi", opacity: 0.7},
        {symbol: "switch.2", opacity: 0.45},
        {symbol: "magnifyingglass", opacity: 0.3},
        {symbol: "bell", opacity: 0.35},
        {symbol: "display", opacity: 0.3},
        {symbol: "battery.75", opacity: 0.55},
        {symbol: "airplayvideo", opacity: 0.35},
        {symbol: "speaker.wave.2", opacity: 0.6},
        {symbol: "moon", opacity: 0.5},
        {symbol: "cloud.sun", opacity: 0.55},
        {symbol: "keyboard", opacity: 0.4},
        {symbol: "lock.shield", opacity: 0.45}
    ]
    readonly property bool floating: visible && Host.shown && !Theme.reducesMotion
    property real drift

    spacing: 10
    onFloatingChanged: drift = 0

    SequentialAnimation on drift {
        running: hero.floating
        loops: Animation.Infinite

        Ease { from: 0; to: 5; seconds: 3.2 }
        Ease { from: 5; to: 0; seconds: 3.2 }
    }

    Item {
        id: picture

        implicitHeight: 280
        Layout.fillWidth: true
        Layout.topMargin: 14

        Repeater {
            model: hero.ring

            SymbolIcon {
                required property int index
                required property var modelData
                readonly property real angle: 2 * Math.PI * index / hero.ring.length

                x: Math.round((picture.width - width) / 2 + 230 * Math.cos(angle))
                y: Math.round((picture.height - height) / 2 + 118 * Math.sin(angle)) + (index % 2 ? -hero.drift : hero.drift)
                name: modelData.symbol
                size: 24
                bold: true
                color: Theme.ink(0.55 * modelData.opacity)
            }
        }
        AppIconImage {
            anchors.centerIn: parent
            size: 112
        }
    }
    Label {
        objectName: "onboarding.stepTitle"
        text: L10n.tr("岚杼 Pellmora")
        font: Theme.font(32, Font.Bold)
        Layout.alignment: Qt.AlignHCenter
        Accessible.role: Accessible.Heading
    }
    Label {
        text: L10n.tr("整理你的菜单栏，只留需要的。")
        font: Theme.font(16)
        color: Theme.secondary
        Layout.alignment: Qt.AlignHCenter
    }
}
