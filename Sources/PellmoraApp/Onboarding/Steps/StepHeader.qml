// The heading of a step.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Column {
    id: header

    property string title
    property string subtitle
    property string caption

    spacing: 5
    Layout.fillWidth: true

    Label {
        objectName: "onboarding.stepTitle"
        text: header.title
        font: Theme.font(28, Font.Bold)
        Accessible.role: Accessible.Heading
    }
    Label {
        text: header.subtitle
        font: Theme.title3
        color: Theme.secondary
    }
    Label {
        width: header.width
        visible: text !== ""
        text: header.caption
        font: Theme.callout
        color: Theme.ink(0.4)
    }
}
