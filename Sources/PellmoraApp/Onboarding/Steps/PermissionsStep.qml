// The permissions that managing the menu bar needs.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: step

    required property Presenter wizard

    spacing: 22

    StepHeader {
        title: L10n.tr("授予权限")
        subtitle: L10n.tr("Pellmora 需要以下权限来管理你的菜单栏。")
        caption: L10n.tr("菜单栏图像只在内存中，不保存、不上传、不写入诊断报告。")
    }
    RowLayout {
        id: cards

        readonly property bool compact: screenCard.cramped || accessibilityCard.cramped
                                        || (eventCard.visible && eventCard.cramped)

        spacing: 20

        PermissionRequestCard {
            id: screenCard

            objectName: "onboarding.screenRecording"
            compact: cards.compact
            symbol: "camera.viewfinder"
            title: L10n.tr("屏幕录制")
            requirement: L10n.tr("必需：读取并显示菜单栏项目的图像")
            bullets: [L10n.tr("在 Pellmora 栏里显示菜单栏项目"),
                      L10n.tr("在布局页显示项目的真实图像"),
                      L10n.tr("取色以匹配菜单栏背景")]
            permission: step.wizard.state.screenCapture
            onPursued: step.wizard.pursueScreenCapture()
        }
        PermissionRequestCard {
            id: accessibilityCard

            objectName: "onboarding.accessibility"
            compact: cards.compact
            symbol: "hand.point.up.left"
            title: L10n.tr("辅助功能")
            requirement: L10n.tr("必需：管理菜单栏项目")
            bullets: [L10n.tr("移动并重新排列菜单栏项目"),
                      L10n.tr("代为点开项目的菜单"),
                      L10n.tr("自动收起与显示隐藏的项目")]
            permission: step.wizard.state.accessibility
            onPursued: step.wizard.pursueAccessibility()
        }
        PermissionRequestCard {
            id: eventCard

            objectName: "onboarding.eventAccess"
            compact: cards.compact
            visible: step.wizard.state.needsEventAccess
            symbol: "cursorarrow.motionlines"
            title: L10n.tr("事件发送与监听")
            requirement: L10n.tr("必需：移动菜单栏项目")
            bullets: [L10n.tr("移动时发送鼠标事件"), L10n.tr("你一动手就立刻停下")]
            permission: step.wizard.state.eventAccess
            onPursued: step.wizard.pursueEventAccess()
        }
    }
    StatusBanner {
        objectName: "onboarding.error"
        visible: message !== ""
        kind: "error"
        message: step.wizard.state.errorMessage
        Layout.topMargin: -10
    }
}
