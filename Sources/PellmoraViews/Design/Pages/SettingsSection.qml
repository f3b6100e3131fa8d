// A heading, and under it a section's cards and footnotes.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    property alias title: header.title

    spacing: 8
    Layout.fillWidth: true
    Layout.fillHeight: false

    SectionHeader {
        id: header

        visible: title !== ""
    }
}
