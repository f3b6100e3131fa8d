// The scrolling area of the settings window, with the margins of a page.
import QtQuick
import Pellmora.Views

ScrollArea {
    padding: 24
    horizontalPadding: 28
    spacing: 16
    maximumContentWidth: Theme.pageWidth
}
