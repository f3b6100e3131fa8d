// A section of a node's settings: a heading, a card of rows, and a note.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

SettingsSection {
    id: fields

    required property Presenter panel
    default property alias rows: column.data
    property alias note: footnote.text
    readonly property var settings: panel.state.settings

    spacing: 6

    SettingsCard {
        ColumnLayout {
            id: column

            // For the rows.
            readonly property Presenter panel: fields.panel

            spacing: 0
        }
    }

    Footnote { id: footnote }
}
