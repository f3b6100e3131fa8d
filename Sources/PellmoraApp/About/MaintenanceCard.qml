// The actions of the About page, with the questions that two of them ask first.
import QtQuick
import Pellmora.Views

SettingsCard {
    id: card

    required property Presenter page

    SettingsRow {
        title: L10n.tr("设置向导")
        detail: L10n.tr("重新查看功能介绍、布局模式与授权步骤；已有布局时不再导入。")

        PillButton {
            objectName: "about.rerunOnboarding"
            title: L10n.tr("重新运行设置向导")
            symbol: "sparkles"
            onClicked: card.page.rerunOnboarding()
        }
    }
    SettingsRow {
        title: L10n.tr("反馈")
        detail: L10n.tr("遇到问题或有想法，直接发给我们。")

        PillButton {
            objectName: "about.feedback"
            title: L10n.tr("发送反馈…")
            symbol: "bubble.left"
            onClicked: card.page.sendFeedback()
        }
    }
    SettingsRow {
        title: L10n.tr("配置目录")
        detail: L10n.tr("在文件管理器中查看本地配置与诊断报告。")

        PillButton {
            objectName: "about.openConfigDirectory"
            title: L10n.tr("打开配置目录")
            symbol: "folder"
            onClicked: card.page.openConfigurationFolder()
        }
    }
    SettingsRow {
        title: L10n.tr("重新读取配置")
        detail: L10n.tr("损坏或不受支持的配置会保留原文件。")
        disabledReason: card.page.state.lockedReason

        PillButton {
            objectName: "about.reloadConfiguration"
            title: L10n.tr("重新读取")
            symbol: "arrow.clockwise"
            onClicked: card.page.reloadConfiguration()
        }
    }
    SettingsRow {
        title: L10n.tr("导出与导入设置")
        detail: L10n.tr("把布局和全部设置存成一个文件，换电脑或重装后导入。Agent 接入不包含在内。")
        disabledReason: card.page.state.lockedReason

        PillButton {
            objectName: "about.exportSettings"
            title: L10n.tr("导出…")
            symbol: "square.and.arrow.up"
            onClicked: exportChooser.chooseDestination(`Pellmora.${card.page.state.archiveExtension}`)
        }
        PillButton {
            objectName: "about.importSettings"
            title: L10n.tr("导入…")
            symbol: "square.and.arrow.down"
            onClicked: importQuestion.open()
        }
    }
    SettingsRow {
        title: L10n.tr("移除 Pellmora 的全部改动")
        detail: L10n.tr("卸载前使用：还原菜单栏，删除设置，然后退出。")
        disabledReason: card.page.state.removingReason

        PillButton {
            objectName: "about.removeAll"
            title: L10n.tr("全部移除…")
            symbol: "trash"
            onClicked: removalQuestion.open()
        }
    }
    SettingsRow {
        title: L10n.tr("结束运行")
        detail: L10n.tr("退出前会检查并恢复进行中的操作。")

        PillButton {
            objectName: "about.quit"
            title: L10n.tr("退出 Pellmora")
            symbol: "power"
            onClicked: card.page.quit()
        }
    }

    FileChooser {
        id: exportChooser

        title: L10n.tr("导出设置")
        patterns: [`*.${card.page.state.archiveExtension}`]
        onChosen: path => card.page.exportSettings(path)
    }
    FileChooser {
        id: importChooser

        title: L10n.tr("导入设置")
        patterns: [`*.${card.page.state.archiveExtension}`]
        onChosen: path => card.page.importSettings(path)
    }
    Alert {
        id: importQuestion

        objectName: "about.importQuestion"
        title: L10n.tr("导入设置？")
        message: L10n.tr("导入会替换当前的全部设置与布局。需要的话，先导出一份当前的设置。")
        confirmTitle: L10n.tr("选择文件…")
        onConfirmed: importChooser.chooseFile()
    }
    Alert {
        id: removalQuestion

        objectName: "about.removalQuestion"
        title: L10n.tr("移除 Pellmora 的全部改动？")
        message: L10n.tr("所有菜单栏图标都会显示出来，菜单栏间距恢复默认，不再登录时启动，全部设置与布局都会删除。之后就可以卸载 Pellmora 了。")
        confirmTitle: L10n.tr("全部移除并退出")
        destructive: true
        onConfirmed: card.page.removeAll()
    }
    Alert {
        objectName: "about.removalFailures"
        shown: message !== ""
        title: L10n.tr("有几项没能还原")
        message: card.page.state.removalReport
        confirmTitle: L10n.tr("仍然退出")
        cancelTitle: L10n.tr("先不退出")
        destructive: true
        onConfirmed: card.page.quit()
        onDismissed: card.page.dismissRemovalFailures()
    }
}
