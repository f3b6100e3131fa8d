// Asks for location access, or says that it was refused. It takes no room once access is granted.
import QtQuick
import Pellmora.Views

StatusBanner {
    required property Presenter condition
    readonly property var note: condition.state.permissionNote

    objectName: "trigger.locationAccess"
    visible: message !== ""
    kind: note.kind ?? "info"
    message: note.message ?? ""
    actionTitle: note.actionTitle ?? ""
    onActivated: condition.resolveLocationAccess()
}
