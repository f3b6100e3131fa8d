// The soft shadow of its parent, which should be opaque.
import QtQuick
import Pellmora.Views

BorderImage {
    property int radius: parent.radius ?? 0
    property int blur: 12
    property int offset: blur / 3
    property color color: Theme.shadow

    readonly property int corner: Math.max(0, Math.min(radius, parent.width / 2 - 1, parent.height / 2 - 1))

    x: -blur
    y: offset - blur
    z: -1
    width: parent.width + 2 * blur
    height: parent.height + 2 * blur
    source: visible ? `image://shadow/${corner}/${blur}/${String(color).slice(1).padStart(8, "f")}` : ""
    border {
        left: corner + blur
        top: corner + blur
        right: corner + blur
        bottom: corner + blur
    }
}
