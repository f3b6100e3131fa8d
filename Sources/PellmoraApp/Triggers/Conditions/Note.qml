// A short explanation inside a card. Without a text it takes no room.
import QtQuick
import Pellmora.Views

Footnote {
    leftPadding: 0
    rightPadding: 0
}
