// Colours, type and measures. Every window has one, which its views know as `Theme`.
import QtQuick
import Pellmora.Views

QtObject {
    property bool dark
    property bool reducesMotion

    // Text
    readonly property color primary: ink(0.87)
    readonly property color secondary: ink(dark ? 0.58 : 0.55)
    readonly property color tertiary: ink(0.3)

    // Grounds
    readonly property color window: dark ? "#1e1e20" : "#ffffff"
    readonly property color sidebar: dark ? "#29292c" : "#f2f2f4"
    readonly property color raised: dark ? "#2c2c2f" : "#fcfcfd"
    readonly property color card: ink(dark ? 0.05 : 0.043)
    readonly property color field: dark ? ink(0.06) : "#ffffff"
    readonly property color control: dark ? "#48484c" : "#ffffff"
    readonly property color track: ink(dark ? 0.16 : 0.11)
    readonly property color hover: ink(0.07)
    readonly property color separator: ink(0.08)
    readonly property color border: ink(dark ? 0.17 : 0.15)
    readonly property color shadow: Qt.rgba(0, 0, 0, dark ? 0.5 : 0.2)

    // Hues
    readonly property color accent: blue
    readonly property color red: dark ? "#ff6259" : "#eb3b30"
    readonly property color orange: dark ? "#ff9f1a" : "#f58a00"
    readonly property color yellow: dark ? "#ffd426" : "#f5bd00"
    readonly property color green: dark ? "#32cd5a" : "#2bb551"
    readonly property color mint: dark ? "#5fdfd8" : "#08bdb4"
    readonly property color teal: dark ? "#42c4dc" : "#2ba8c0"
    readonly property color cyan: dark ? "#62cdfb" : "#2fa8e3"
    readonly property color blue: dark ? "#1a87ff" : "#0874f5"
    readonly property color indigo: dark ? "#6a68ec" : "#5654d4"
    readonly property color purple: dark ? "#bd5ef0" : "#a94fda"
    readonly property color pink: dark ? "#ff4268" : "#f72d58"
    readonly property color brown: dark ? "#ad8e68" : "#9f825c"
    readonly property color gray: dark ? "#909096" : "#8a8a90"

    // Text styles
    readonly property font largeTitle: Kit.font(26, Font.Bold)
    readonly property font title: Kit.font(22, Font.Bold)
    readonly property font title2: Kit.font(17, Font.DemiBold)
    readonly property font title3: Kit.font(15)
    readonly property font headline: Kit.font(13, Font.DemiBold)
    readonly property font body: Kit.font(13)
    readonly property font callout: Kit.font(12)
    readonly property font subheadline: Kit.font(11, Font.Medium)
    readonly property font caption: Kit.font(11)
    readonly property font caption2: Kit.font(10)
    readonly property font monospaced: Kit.monospacedFont(12)

    // Measures
    readonly property int controlHeight: 24
    readonly property int controlRadius: 6
    readonly property int cardRadius: 12
    readonly property int pageWidth: 860
    readonly property real disabledOpacity: 0.45

    // Black in the light and white in the dark.
    function ink(opacity) {
        return dark ? Qt.rgba(1, 1, 1, opacity) : Qt.rgba(0, 0, 0, opacity)
    }

    // The hue that a presenter names, such as "orange".
    function named(name) {
        return this[name] ?? accent
    }

    function font(size, weight = Font.Normal) {
        return Kit.font(size, weight)
    }
}
