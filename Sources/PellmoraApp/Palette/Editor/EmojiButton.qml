// Opens a small choice of emoji and signs, and types the chosen one into a field.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

PushButton {
    id: button

    required property TextField field

    readonly property var characters: [
        "| ‖ ¦ · • ◦ — ⋯ ‹ › « » ← → ★ ☆",
        "😀 😊 😎 🤓 🤔 🤩 🥳 👻 👍 👋 👀 🧠 💪 🙏 🤖 👾",
        "🔴 🟠 🟡 🟢 🔵 🟣 ⚫ ⚪ 💙 💚 💛 💜 ⭐ ✨ 🔥 ⚡",
        "💻 📱 🎧 📷 🔋 🔌 💾 📡 🔧 🔨 🧰 🔒 🔑 🔔 🔍 💡",
        "📁 📦 📌 📎 📝 📚 📅 ⏰ 📈 💬 📧 📞 💼 💰 🛒 ✅",
        "🏠 🌍 🌙 ⛅ 🌈 💧 🌱 🌸 🐱 🐶 🦊 🐼 ☕ 🍎 🍕 🎁",
        "🎵 🎬 🎮 🎨 🎯 🏆 ⚽ 🚲 🚗 🚀 🧭 🧩 🧪 🎉 🚧 ❓"
    ].join(" ").split(" ")

    function type(character) {
        const start = field.selectionStart
        picker.close()
        field.forceActiveFocus()
        field.remove(start, field.selectionEnd)
        field.insert(start, character)
        field.edited(field.text)
    }

    symbol: "face.smiling"
    label: L10n.tr("表情与符号")
    tip: label
    // A click leaves the field its cursor and its selection.
    focusPolicy: Qt.TabFocus
    onClicked: {
        field.forceActiveFocus()
        picker.open()
    }

    Popover {
        id: picker

        edge: Qt.TopEdge
        padding: 6
        label: button.label

        GridView {
            id: grid

            implicitWidth: 8 * cellWidth + 10
            implicitHeight: 3.5 * cellHeight
            cellWidth: 30
            cellHeight: 30
            clip: true
            focus: true
            interactive: false
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            currentIndex: -1
            model: button.characters
            Keys.onReturnPressed: currentItem?.clicked()
            Keys.onSpacePressed: currentItem?.clicked()
            T.ScrollBar.vertical: ScrollBar {}

            delegate: PlainButton {
                id: cell

                required property string modelData

                objectName: `emoji.${modelData}`
                width: grid.cellWidth
                height: grid.cellHeight
                title: modelData
                focusPolicy: Qt.NoFocus
                onClicked: button.type(modelData)

                background: Rectangle {
                    radius: cell.radius
                    color: cell.GridView.isCurrentItem ? Qt.alpha(Theme.accent, 0.25) : cell.hovered ? Theme.hover : "transparent"
                }
                contentItem: Label {
                    text: cell.title
                    font: Theme.font(17)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }

            WheelScroller { view: grid }
        }
    }
}
