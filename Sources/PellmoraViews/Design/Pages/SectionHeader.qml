// The heading of a section of a page.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Label {
    property string title

    text: title
    font: Theme.headline
    leftPadding: 4
    Layout.fillWidth: true
    Accessible.role: Accessible.Heading
}
