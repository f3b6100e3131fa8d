// A number animated by one of the shelf's named motions, or by the short ease-out for someone who wants less motion.
// A motion with a delay, such as the companion's coming out, waits in a PauseAnimation of ShelfMotion.delay first.
import QtQuick
import Pellmora.Shelf

NumberAnimation {
    property string motion: "morph"

    duration: ShelfMotion.duration(motion, Theme.reducesMotion)
    easing: ShelfMotion.easing(motion, Theme.reducesMotion)
}
