// A spacer's width and label. The spacer in the menu bar follows every step.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter editor
    readonly property var spacer: editor.state

    enabled: spacer.editable
    spacing: 6

    Label { text: L10n.tr("宽度") }
    RowLayout {
        spacing: 8

        Slider {
            objectName: "palette.width"
            label: L10n.tr("宽度")
            from: root.spacer.minimumWidth
            to: root.spacer.maximumWidth
            stepSize: 1
            value: root.spacer.width
            onRequested: points => root.editor.setWidth(points)
            Layout.fillWidth: true
        }
        NumberField {
            objectName: "palette.widthField"
            implicitWidth: 52
            label: L10n.tr("宽度（点）")
            from: root.spacer.minimumWidth
            to: root.spacer.maximumWidth
            number: root.spacer.width
            onRequested: points => root.editor.setWidth(points)
        }
        Label {
            text: "pt"
            color: Theme.secondary
            Accessible.ignored: true
        }
    }
    Label {
        text: L10n.tr("标签")
        Layout.topMargin: 8
    }
    RowLayout {
        spacing: 8

        TextField {
            id: labelField

            objectName: "palette.label"
            label: L10n.tr("标签")
            placeholder: L10n.tr("留空即为一段空白")
            value: root.spacer.label
            onEdited: typed => root.editor.setLabel(typed)
            Layout.fillWidth: true
        }
        EmojiButton {
            objectName: "palette.label.emoji"
            field: labelField
        }
    }
    EditorSwitch {
        name: "palette.needsModifier"
        controlLabel: L10n.tr("按住 Option 点按或右键点按菜单栏上的间隔符，才弹出这里的设置")
        on: root.spacer.needsModifier
        onRequested: on => root.editor.setNeedsModifier(on)
        Layout.topMargin: 8
    }
}
