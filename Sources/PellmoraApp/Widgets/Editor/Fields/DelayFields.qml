// The settings of a delay node.
import QtQuick
import Pellmora
import Pellmora.Views

NodeFields {
    title: L10n.tr("延时")

    SecondsField { title: L10n.tr("等待（秒）") }
}
