// All text. It is plain, whatever markup it holds, and wraps when it is given a width.
import QtQuick
import Pellmora.Views

Text {
    // Past this many lines the text ends in an ellipsis; 0 sets no limit.
    property int lines: 0

    textFormat: Text.PlainText
    font: Theme.body
    color: Theme.primary
    wrapMode: lines === 1 ? Text.NoWrap : Text.Wrap
    elide: lines > 0 ? Text.ElideRight : Text.ElideNone
    maximumLineCount: lines > 0 ? lines : undefined

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
