// The colours of one line of a graph.
import QtQuick
import Pellmora.Views

SettingsRow {
    id: line

    required property Presenter panel
    required property var row
    required property int index

    objectName: `widget.settings.line.${index}`
    title: L10n.format("第 %@ 条", index + 1)

    CheckBox {
        objectName: `${line.objectName}.hasColor`
        title: L10n.tr("自选")
        on: line.row.hasColor
        onRequested: on => line.panel.setLineHasColor(line.index, on)
    }

    ColorWell {
        objectName: `${line.objectName}.color`
        visible: line.row.hasColor
        implicitWidth: 32
        label: L10n.tr("线")
        value: line.row.color
        onRequested: value => line.panel.setLineColor(line.index, value)
    }

    ColorWell {
        objectName: `${line.objectName}.fill`
        visible: line.row.hasColor
        implicitWidth: 32
        label: L10n.tr("填充")
        value: line.row.fill
        onRequested: value => line.panel.setLineFill(line.index, value)
    }

    CheckBox {
        objectName: `${line.objectName}.inverted`
        title: L10n.tr("反转")
        on: line.row.inverted
        onRequested: on => line.panel.setLineInverted(line.index, on)
    }
}
