// The Advanced page of the settings window.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

PageScaffold {
    required property Presenter page

    symbol: "gearshape.2.fill"
    tint: Theme.gray
    title: L10n.tr("高级")
    subtitle: L10n.tr("应用菜单、项目索引、临时显示、移动与能耗等细节。")

    ExplainedCard {
        footnote: L10n.tr("展开后有项目被前台应用的菜单挡住时，临时让 Pellmora 成为前台应用，只留下它很短的菜单；收起或切换应用后交还。期间程序坞里会多出一个图标，交还后消失。")

        SwitchRow {
            name: "advanced.hidesApplicationMenus"
            preference: page.preference("advanced.hidesApplicationMenus")
            title: L10n.tr("需要显示菜单栏项目时隐藏左侧应用程序菜单")
        }
    }
    ExplainedCard {
        footnote: L10n.tr("菜单栏项目有增减时自动重新读取，认出新项目属于哪个应用；读取期间不移动项目。关闭后只在启动、打开布局页和执行操作时读取，之后出现的项目要到那时才认得出。")

        SwitchRow {
            name: "advanced.indexing"
            preference: page.preference("advanced.indexing")
            title: L10n.tr("启用项目索引")
            detail: page.state.indexingNote
        }
    }
    ExplainedCard {
        footnote: L10n.tr("展开时把显示区的项目逐个挪进始终隐藏，收起时按原来的位置挪回，挪动需要几秒。“空间不足时”指展开后隐藏的项目会跑出屏幕左缘，或落到刘海左边。这些挪动不改变保存的布局。")

        SettingsRow {
            id: makingRoom

            title: L10n.tr("隐藏显示的菜单栏项目，为展开的隐藏项目腾出空间：")

            BetaBadge {}
        }
        RadioGroup {
            readonly property QtObject preference: page.preference("advanced.hideShownItems")

            objectName: "advanced.hideShownItems"
            label: makingRoom.title
            enabled: page.blockedReason === ""
            options: [
                {value: "whenNoRoom", title: L10n.tr("空间不足时")},
                {value: "always", title: L10n.tr("总是")},
                {value: "never", title: L10n.tr("从不")}
            ]
            value: preference.value
            onRequested: value => preference.request(value)
            Layout.leftMargin: 14
            Layout.bottomMargin: 12
        }
        SwitchRow {
            name: "advanced.keepsShownItemsRightOfIcon"
            preference: page.preference("advanced.keepsShownItemsRightOfIcon")
            title: L10n.tr("把显示的项目留在 Pellmora 图标右侧")
            unavailableReason: page.state.keepRightUnavailableReason
        }
    }
    ExplainedCard {
        footnote: L10n.tr("用电池时，后台察觉项目增减、检查权限与刷新 Pellmora 栏的间隔加倍。")

        SwitchRow {
            name: "advanced.reducesEnergyOnBattery"
            preference: page.preference("advanced.reducesEnergyOnBattery")
            title: L10n.tr("使用电池供电时减少能源消耗")
            detail: page.state.energyNote
        }
    }
    ExplainedCard {
        footnote: L10n.tr("搜索或在 Pellmora 栏里点开的隐藏项目，显示这么久后送回原处；它的菜单还开着、或指针停在屏幕上方时会再等等。")

        SliderRow {
            name: "advanced.temporaryShowDuration"
            preference: page.preference("advanced.temporaryShowDuration")
            sliderScale: page.state.duration
            title: L10n.tr("隐藏临时显示的菜单栏项目前的延迟")
        }
    }
    ExplainedCard {
        footnote: L10n.tr("一次整理要挪 6 次以上时，屏幕右上角会提示“正在整理菜单栏项目”。")

        SwitchRow {
            name: "advanced.hidesNotifications"
            preference: page.preference("advanced.hidesNotifications")
            title: L10n.tr("隐藏 Pellmora 通知")
        }
    }
    ExplainedCard {
        footnote: L10n.tr("移动菜单栏项目期间，你的点按不会落到正在挪动的项目上；点按仍会让这次移动停下。")

        SwitchRow {
            name: "advanced.suppressesClicksDuringMoves"
            preference: page.preference("advanced.suppressesClicksDuringMoves")
            title: L10n.tr("移动时抑制点击")
        }
    }
    ExplainedCard {
        footnote: L10n.tr("关闭此项后，系统繁忙（WindowServer 占用超过 60%）时 Pellmora 会暂停自动整理与重新读取，平稳后继续；你亲手的拖动与整理不受影响。")

        SwitchRow {
            name: "advanced.disablesPausing"
            preference: page.preference("advanced.disablesPausing")
            title: L10n.tr("禁用暂停")
            detail: page.state.loadNote
        }
    }
    ExplainedCard {
        footnote: L10n.tr("拖动期间显示隐藏与始终隐藏的项目和两道分区线，可以直接拖进这些分区；松开后新位置写入布局。")

        SwitchRow {
            name: "advanced.showsAllSectionsWhenCommandDragging"
            preference: page.preference("advanced.showsAllSectionsWhenCommandDragging")
            title: L10n.tr("按住 ⌘ 拖动菜单栏项目时显示所有分区")
        }
    }
}
