// The status item's icons at their own size and at twice that, and the application's icon.
import QtQuick
import Pellmora.Views

Row {
    id: sample

    required property var icons

    padding: 24
    spacing: 32

    Column {
        spacing: 20

        Repeater {
            model: [18, 36]

            Grid {
                id: grid

                required property int modelData

                columns: sample.icons.length / 3
                spacing: 10

                Repeater {
                    model: sample.icons.length

                    Picture {
                        required property int index

                        width: grid.modelData
                        height: width
                        image: sample.icons[index].image
                        tint: sample.icons[index].isTemplate ? Theme.primary : "transparent"
                    }
                }
            }
        }
    }
    AppIconImage { size: 160 }
}
