// The base of popovers and sheets. Its one child is built when it opens and destroyed when it closes.
//
// Bind `shown` to the model and clear that in `onDismissed`, or just call `open()` and `close()`. The popup is also
// dismissed when the item that holds it, or the window, is hidden.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

T.Popup {
    id: popup

    default property Component content
    property bool shown
    // Without one, the popup is as wide as its content asks.
    property real preferredWidth
    property string label
    readonly property alias item: loader.item

    readonly property Item windowArea: T.Overlay.overlay
    readonly property bool canShow: windowArea !== null && parent !== null && parent.visible && Host.shown
    readonly property bool wanted: shown && canShow
    readonly property FocusReturn focusReturn: FocusReturn { target: popup }

    // The user, or the hiding of its page, asks it to go.
    signal dismissed()
    signal keyPressed(var event)

    function dismiss() {
        if (!shown)
            close()
        dismissed()
    }

    function follow() {
        if (wanted)
            open()
        else
            close()
    }

    margins: Host.margin + 8
    width: Math.min(preferredWidth || loader.implicitWidth + leftPadding + rightPadding, (windowArea?.width ?? 0) - 2 * margins)
    height: Math.min(loader.implicitHeight + topPadding + bottomPadding, (windowArea?.height ?? 0) - 2 * margins)
    modal: true
    focus: true

    // Later, so that the owner's other bindings have the new state by the time the content is built.
    onWantedChanged: wanted ? Qt.callLater(follow) : close()
    onCanShowChanged: if (!canShow && (visible || shown)) Qt.callLater(dismiss)
    onAboutToShow: loader.active = true
    onClosed: loader.active = false

    enter: Transition {
        Ease { property: "opacity"; from: 0; to: 1; seconds: 0.12 }
    }
    contentItem: FocusScope {
        focus: true
        Keys.onPressed: event => popup.keyPressed(event)
        Accessible.role: Accessible.Dialog
        Accessible.name: popup.label

        Loader {
            id: loader

            anchors.fill: parent
            active: false
            focus: true
            sourceComponent: popup.content
        }
    }
}
