// One of many `options`, in a menu. They are menu entries; the one with the `value` gets the check mark.
import QtQuick
import Pellmora.Views

MenuButton {
    id: picker

    property var options: []
    property var value
    property string placeholder
    readonly property var current: options.find(option => option.value === value) ?? {}

    signal requested(var value)

    function entriesToShow() {
        return options.map(option => Object.assign({checked: option.value === picker.value}, option))
    }

    title: current.title ?? placeholder
    symbol: current.symbol ?? ""
    image: current.image
    imageIsTemplate: current.isTemplate ?? false
    indicatorSymbol: "chevron.up.chevron.down"
    onChosen: value => {
        if (value !== picker.value)
            requested(value)
    }

    Accessible.role: Accessible.ComboBox
    Accessible.description: title
}
