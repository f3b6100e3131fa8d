// The settings of a script node.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

NodeFields {
    id: fields

    title: L10n.tr("运行脚本")
    note: L10n.tr("收到的数据作为第一个参数传给脚本（Shell 里是 $1）。脚本里的 {input} 换成收到的数据、{名字} 换成同名变量的值，都是原样写进脚本：来自网络等不可信来源的数据请用参数取，别用占位。退出码为 0 时输出送到下游，没有输出时送 YES；10 秒内没跑完就结束。脚本以它自己的身份运行，不继承 Pellmora 的系统授权。")

    NodePickerRow {
        key: "language"
        title: L10n.tr("脚本类型")
        options: [
            {value: "shell", title: "Shell"},
            {value: "perl", title: "Perl"},
            {value: "appleScript", title: "AppleScript"},
            {value: "javaScript", title: "JavaScript"}
        ]
    }

    TextArea {
        objectName: "widget.settings.script"
        label: L10n.tr("脚本")
        font: Theme.monospaced
        minimumLines: 7
        maximumLines: 14
        value: fields.settings.script
        onEdited: text => fields.panel.set("script", text)
        Layout.fillWidth: true
        Layout.margins: 14
        Layout.topMargin: 0
    }
}
