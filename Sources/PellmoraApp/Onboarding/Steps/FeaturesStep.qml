// What Pellmora can do.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    spacing: 22

    StepHeader {
        title: L10n.tr("管理菜单栏")
        subtitle: L10n.tr("菜单栏上放什么、放在哪，由你决定。")
        caption: L10n.tr("常用的留在眼前，其余的收起来。")
    }
    GridLayout {
        columns: 3
        columnSpacing: 16
        rowSpacing: 16

        FeatureCard {
            symbol: "menubar.dock.rectangle"
            title: L10n.tr("Pellmora 栏")
            detail: L10n.tr("在菜单栏下方的栏里显示隐藏的项目，被刘海挡住的也找得到。")
        }
        FeatureCard {
            symbol: "shippingbox.fill"
            title: L10n.tr("小组件")
            detail: L10n.tr("用脚本、动作等做自己的菜单栏项目。")
        }
        FeatureCard {
            symbol: "paintpalette.fill"
            title: L10n.tr("菜单栏外观")
            detail: L10n.tr("给菜单栏加上颜色、阴影、描边或圆角。")
        }
        FeatureCard {
            symbol: "bolt.fill"
            title: L10n.tr("触发器")
            detail: L10n.tr("条件满足时显示指定的菜单栏项目，例如断开 Wi-Fi 时显示 Wi-Fi。")
        }
        FeatureCard {
            symbol: "eyeglasses.slash"
            title: L10n.tr("隐藏项目")
            detail: L10n.tr("把不常用的项目收起来，点一下 Pellmora 图标再展开。")
        }
        FeatureCard {
            symbol: "command.square.fill"
            title: L10n.tr("快速访问")
            detail: L10n.tr("用快捷键和搜索直接找到任何菜单栏项目。")
        }
    }
}
