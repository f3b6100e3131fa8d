// Every control, on a model that can be told to refuse.
import QtQuick
import Pellmora.Views

Item {
    id: sample

    property bool refuses
    property bool flag: true
    property string choice: "light"
    property real number: 0.5
    property int minutes: 9 * 60
    property string words: "<b>plain</b>"
    property color tint: "#cc3373f2"
    readonly property var options: [
        {value: "system", title: L10n.tr("跟随系统")},
        {value: "light", title: L10n.tr("浅色")},
        {value: "dark", title: L10n.tr("深色")}
    ]

    function set(name, value) {
        if (!refuses)
            sample[name] = value
    }

    implicitWidth: 560
    implicitHeight: 420

    WrappingLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        PushButton { title: L10n.tr("取消") }
        PushButton { title: L10n.tr("完成"); style: "prominent" }
        PushButton { title: L10n.tr("删除"); destructive: true; symbol: "trash" }
        PushButton { title: L10n.tr("完成"); enabled: false }
        PushButton { title: L10n.tr("清除"); small: true }
        PushButton { title: L10n.tr("搜索"); style: "borderless"; symbol: "magnifyingglass" }
        PushButton { title: L10n.tr("通用"); style: "link" }
        PillButton { title: L10n.tr("整理菜单栏"); style: "prominent" }
        PillButton { title: L10n.tr("暂停整理"); symbol: "pause.fill" }
        PillButton { title: L10n.tr("完成"); style: "prominent"; enabled: false }
        IconButton { title: L10n.tr("删除"); symbol: "trash" }
        SettingsSwitch { objectName: "switch"; on: sample.flag; onRequested: on => sample.set("flag", on) }
        SettingsSwitch {}
        CheckBox { objectName: "check"; title: L10n.tr("登录时启动"); on: sample.flag; onRequested: on => sample.set("flag", on) }
        SegmentedControl { objectName: "segments"; options: sample.options; value: sample.choice; onRequested: value => sample.set("choice", value) }
        PopUpPicker { objectName: "picker"; options: sample.options; value: sample.choice; onRequested: value => sample.set("choice", value) }
        RadioGroup { objectName: "radios"; horizontal: true; options: sample.options; value: sample.choice; onRequested: value => sample.set("choice", value) }
        Slider { objectName: "slider"; stepSize: 0.1; value: sample.number; onRequested: value => sample.set("number", value) }
        NumberField { objectName: "number"; to: 1; decimals: 1; number: sample.number; onRequested: number => sample.set("number", number) }
        Stepper { objectName: "stepper"; to: 1; stepSize: 0.1; value: sample.number; onRequested: value => sample.set("number", value) }
        TimeField { objectName: "time"; minutes: sample.minutes; onRequested: minutes => sample.set("minutes", minutes) }
        ColorWell { objectName: "color"; value: sample.tint; onRequested: value => sample.set("tint", value) }
        TextField { objectName: "field"; value: sample.words; onEdited: text => sample.set("words", text) }
        SearchField {}
        Spinner {}
        ProgressBar { value: sample.number }
        TextArea { objectName: "area"; value: sample.words; onEdited: text => sample.set("words", text) }
        Disclosure {
            objectName: "disclosure"
            title: L10n.tr("通用")
            expanded: true

            Label { text: "<img src=x>" }
            SelectableLabel { text: "exit 0"; font: Theme.monospaced }
        }
        AppIconImage {}
        Picture { width: 64; height: 40; radius: 12; crops: true; image: Kit.applicationIcon(256) }
    }
}
