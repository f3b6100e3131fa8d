// A card of rows over the footnote that explains them.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    default property alias rows: card.content
    property alias footnote: note.text

    spacing: 6
    Layout.fillHeight: false

    SettingsCard { id: card }
    Footnote { id: note }
}
