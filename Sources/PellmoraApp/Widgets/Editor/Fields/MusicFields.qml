// The settings of a music node.
import QtQuick
import Pellmora
import Pellmora.Views

NodeFields {
    title: L10n.tr("音乐控制")
    note: L10n.tr("播放器没开时什么也不做。通过 MPRIS 控制播放器，不需要授权。")

    NodePickerRow {
        key: "player"
        title: L10n.tr("播放器")
        options: [
            {value: "appleMusic", title: "Apple Music"},
            {value: "spotify", title: "Spotify"}
        ]
    }

    NodePickerRow {
        key: "command"
        title: L10n.tr("动作")
        options: [
            {value: "playPause", title: L10n.tr("播放 / 暂停")},
            {value: "next", title: L10n.tr("下一首")}
        ]
    }
}
