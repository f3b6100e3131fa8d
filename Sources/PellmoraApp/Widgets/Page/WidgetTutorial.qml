// A short introduction to widgets, a step at a time.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Sheet {
    id: tutorial

    property int index
    readonly property bool isLast: index === steps.length - 1
    readonly property var steps: [
        {
            symbol: "shippingbox.fill",
            title: L10n.tr("小组件"),
            text: L10n.tr("小组件让你自己做菜单栏项目：数据沿连线流动，还能做各种动作。")
        },
        {
            symbol: "square.on.square",
            title: L10n.tr("节点"),
            text: L10n.tr("节点是小组件的积木。菜单栏项目可以显示文字、图片、图表，或者都有，内容由你接进来的数据决定。")
        },
        {
            symbol: "arrow.triangle.branch",
            title: L10n.tr("数据"),
            text: L10n.tr("数据可以来自脚本或内置读数。从一个节点的输出口拖一条线到另一个节点的输入口，数据就传过去了。")
        },
        {
            symbol: "bolt.fill",
            title: L10n.tr("触发"),
            text: L10n.tr("触发决定数据什么时候更新：可以在点按菜单栏项目时触发，也可以用计时器定时触发。")
        },
        {
            symbol: "hand.tap.fill",
            title: L10n.tr("动作"),
            text: L10n.tr("动作替你做事：控制 Apple Music 和 Spotify、切换系统设置、运行你自己的脚本。")
        },
        {
            symbol: "menubar.rectangle",
            title: L10n.tr("在哪里找到它们"),
            text: L10n.tr("小组件的菜单栏项目和其他项目一样出现在“菜单栏布局”页，可以拖动、隐藏，也能在触发器里选用。")
        }
    ]

    function advance() {
        if (isLast)
            dismiss()
        else
            ++index
    }

    label: L10n.tr("小组件教程")
    preferredWidth: 600
    padding: 28
    onAboutToShow: index = 0
    onAccepted: advance()

    ColumnLayout {
        spacing: 18

        SymbolTile {
            symbol: tutorial.steps[tutorial.index].symbol
            tint: Theme.purple
            side: 64
            pointSize: 28
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            text: tutorial.steps[tutorial.index].title
            font: Theme.font(17, Font.Bold)
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            text: tutorial.steps[tutorial.index].text
            color: Theme.secondary
            horizontalAlignment: Text.AlignHCenter
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.maximumWidth: 460
            // Three lines, so that the buttons stay under the pointer from step to step.
            Layout.minimumHeight: 50
        }

        Row {
            objectName: "widgets.tutorial.pages"
            spacing: 6
            Layout.alignment: Qt.AlignHCenter
            Accessible.role: Accessible.Indicator
            Accessible.name: L10n.format("第 %@ 页，共 %@ 页", tutorial.index + 1, tutorial.steps.length)

            Repeater {
                model: tutorial.steps.length

                Rectangle {
                    required property int index

                    width: 7
                    height: 7
                    radius: 3.5
                    color: index === tutorial.index ? Theme.accent : Theme.ink(0.17)
                }
            }
        }

        RowLayout {
            PushButton {
                objectName: "widgets.tutorial.previous"
                enabled: tutorial.index > 0
                title: L10n.tr("上一页")
                onClicked: --tutorial.index
            }

            Spacer {}

            PushButton {
                objectName: "widgets.tutorial.next"
                title: tutorial.isLast ? L10n.tr("完成") : L10n.tr("下一页")
                style: "prominent"
                onClicked: tutorial.advance()
            }
        }
    }
}
