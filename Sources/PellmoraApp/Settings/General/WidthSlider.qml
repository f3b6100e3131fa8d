// The width from which a screen counts as wide, over marks at the widths of the connected screens.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    id: block

    required property QtObject preference
    required property var sliderScale
    required property var screenMarks

    spacing: 0
    Layout.leftMargin: 14
    Layout.rightMargin: 14
    Layout.bottomMargin: 10

    Divider {}
    RowLayout {
        Layout.topMargin: 10
        Layout.bottomMargin: 6

        Label {
            text: L10n.tr("宽度")
            Layout.fillWidth: true
        }
        Label {
            text: block.sliderScale.text
            color: Theme.secondary
        }
    }
    Slider {
        objectName: "general.wideScreenWidth"
        label: L10n.tr("设定宽度")
        from: block.sliderScale.from
        to: block.sliderScale.to
        stepSize: block.sliderScale.step
        value: block.preference.value
        onRequested: value => block.preference.request(value)
        Layout.fillWidth: true
        Accessible.description: block.sliderScale.text
    }
    Item {
        id: strip

        implicitHeight: 12
        Layout.fillWidth: true
        Layout.topMargin: 2

        Repeater {
            model: block.screenMarks

            SymbolIcon {
                id: mark

                required property var modelData

                x: Math.round((strip.width - 20) * modelData.position + 10 - width / 2)
                anchors.verticalCenter: parent.verticalCenter
                name: "display"
                size: 10
                color: Theme.secondary

                Tip { text: mark.modelData.tip }
            }
        }
    }
}
