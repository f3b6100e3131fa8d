// A green dot while all of a trigger's conditions hold, and an empty ring otherwise.
import QtQuick
import Pellmora.Views

Rectangle {
    property bool fired

    implicitWidth: 12
    implicitHeight: 12
    radius: 6
    color: fired ? Theme.green : "transparent"
    border.width: fired ? 0 : 1.5
    border.color: Qt.alpha(Theme.secondary, 0.6 * Theme.secondary.a)

    Accessible.role: Accessible.Indicator
    Accessible.name: fired ? L10n.tr("条件已全部满足") : L10n.tr("条件未全部满足")

    Tip { text: L10n.tr("条件是否已全部满足") }
}
