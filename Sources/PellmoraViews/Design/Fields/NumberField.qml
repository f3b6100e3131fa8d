// A number to type, requested on Return and on leaving the field. What is not a number is dropped.
import QtQuick
import Pellmora.Views

TextField {
    property real number
    property real from: -Infinity
    property real to: Infinity
    // The most that are kept.
    property int decimals: 0

    signal requested(real number)

    implicitWidth: 64
    horizontalAlignment: TextInput.AlignRight
    value: String(Number(number.toFixed(decimals))).replace(".", Qt.locale().decimalPoint)
    onCommitted: text => {
        const typed = text.trim() ? Number(text.replace(",", ".")) : NaN
        if (Number.isFinite(typed))
            requested(Math.max(from, Math.min(to, Number(typed.toFixed(decimals)))))
    }
}
