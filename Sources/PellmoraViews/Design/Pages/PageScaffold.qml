// The root of a settings page: its hero, and under it the page's blocks. The window does the scrolling.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    property alias symbol: hero.symbol
    property alias tint: hero.tint
    property alias title: hero.title
    property alias subtitle: hero.subtitle
    property alias beta: hero.beta

    spacing: 20
    Layout.fillWidth: true
    Layout.fillHeight: false

    PageHero {
        id: hero

        visible: title !== ""
    }
}
