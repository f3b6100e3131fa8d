// Several lines of text, which scroll beyond `maximumLines`. It shows `value` and reports as `TextField` does.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

FocusScope {
    id: area

    property string value
    property string placeholder
    property string label: parent?.controlLabel || placeholder
    property int minimumLines: 4
    property int maximumLines: minimumLines
    // Return emits `submitted`, and only Shift-Return breaks the line.
    property bool submits
    property alias font: editor.font
    property alias readOnly: editor.readOnly
    readonly property alias text: editor.text
    readonly property alias editor: editor

    signal edited(string text)
    signal committed(string text)
    signal submitted()

    function showValue() {
        if (editor.text !== value)
            editor.text = value
    }

    implicitWidth: 240
    implicitHeight: Math.max(metrics.heightOf(minimumLines), Math.min(editor.implicitHeight, metrics.heightOf(maximumLines) + 4))
    opacity: enabled ? 1 : Theme.disabledOpacity
    onValueChanged: showValue()

    FontMetrics {
        id: metrics

        function heightOf(lines) {
            return lines * Math.ceil(lineSpacing) + editor.topPadding + editor.bottomPadding
        }

        font: editor.font
    }
    FieldGround {
        anchors.fill: parent
        focused: editor.activeFocus
    }

    Flickable {
        id: view

        anchors.fill: parent
        interactive: false
        clip: true
        T.ScrollBar.vertical: ScrollBar {}

        T.TextArea.flickable: T.TextArea {
            id: editor

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: 4
            leftPadding: 7
            rightPadding: 7
            focus: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font: Theme.body
            color: Theme.primary
            selectionColor: Qt.alpha(Theme.accent, 0.3)
            selectedTextColor: color
            selectByMouse: true
            persistentSelection: editMenu.isOpen

            onTextChanged: if (text !== area.value) area.edited(text)
            onEditingFinished: {
                if (editMenu.isOpen || text === area.value)
                    return
                area.committed(text)
                area.showValue()
            }
            Keys.onPressed: event => {
                event.accepted = area.submits && [Qt.Key_Return, Qt.Key_Enter].includes(event.key) && !(event.modifiers & Qt.ShiftModifier)
                if (event.accepted)
                    area.submitted()
            }
            // Tab moves on, as it does everywhere else.
            Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            Accessible.name: area.label

            Label {
                x: editor.leftPadding
                y: editor.topPadding
                width: editor.width - editor.leftPadding - editor.rightPadding
                visible: editor.length === 0 && editor.preeditText === ""
                text: area.placeholder
                lines: area.minimumLines
                font: editor.font
                color: Theme.ink(0.36)
                Accessible.ignored: true
            }
            EditMenu {
                id: editMenu

                editor: editor
            }
        }

        WheelScroller { view: view }
    }
}
