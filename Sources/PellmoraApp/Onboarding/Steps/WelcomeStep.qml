// The first page, with a warning while another menu bar manager runs.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: step

    property string warning

    spacing: 18

    WelcomeHero {
        Layout.fillWidth: true
    }
    StatusBanner {
        objectName: "onboarding.conflicts"
        visible: message !== ""
        kind: "warning"
        message: step.warning
        Layout.maximumWidth: 560
        Layout.alignment: Qt.AlignHCenter
    }
}
