// Which of a few steps the user is on: a long dot, after dark ones and before faint ones.
import QtQuick
import Pellmora.Views

Row {
    id: dots

    property int current
    property int total

    objectName: "onboarding.progress"
    spacing: 7

    Accessible.role: Accessible.Indicator
    Accessible.name: L10n.format("第 %@ 步，共 %@ 步", current + 1, total)

    Repeater {
        model: dots.total

        Rectangle {
            required property int index

            width: index === dots.current ? 30 : 8
            height: 8
            radius: 4
            color: Theme.ink(index <= dots.current ? 0.85 : 0.18)

            Behavior on width { Ease { seconds: 0.2 } }
            Behavior on color { Ease { seconds: 0.2 } }
        }
    }
}
