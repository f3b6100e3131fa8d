// The widgets as cards, the active ones first.
import QtQuick
import Pellmora
import Pellmora.Views

PageScaffold {
    id: root

    required property Presenter page
    // The widget whose deletion waits for an answer.
    property string deleting

    symbol: "shippingbox.fill"
    tint: Theme.purple
    title: L10n.tr("小组件")
    subtitle: L10n.tr("用脚本、动作等做自己的菜单栏项目。")
    beta: true

    StatusBanner {
        objectName: "widgets.keyProblem"
        visible: message !== ""
        kind: "warning"
        message: root.page.state.keyProblem
    }

    StatusBanner {
        objectName: "widgets.untrusted"
        visible: root.page.state.hasUntrusted
        kind: "warning"
        message: L10n.tr("有小组件不是在本机 Pellmora 里保存的（被别的程序改过，或从别处拷来），确认内容之前不会运行。")
    }

    WidgetCardSection {
        page: root.page
        title: L10n.tr("启用的小组件")
        cards: root.page.state.active
        onDeletionRequested: widgetID => root.deleting = widgetID
    }

    WidgetCardSection {
        page: root.page
        title: L10n.tr("停用的小组件")
        cards: root.page.state.inactive
        onDeletionRequested: widgetID => root.deleting = widgetID
    }

    Footnote { text: root.page.blockedReason }

    Alert {
        objectName: "widgets.deletion"
        shown: root.deleting !== ""
        title: L10n.tr("删除小组件")
        message: L10n.tr("确定要删除这个小组件吗？")
        confirmTitle: L10n.tr("删除")
        destructive: true
        onConfirmed: root.page.deleteWidget(root.deleting)
        onDismissed: root.deleting = ""
    }

    WidgetInfoSheet { info: root.page.state.info }

    WidgetTutorial {
        shown: root.page.state.showsTutorial
        onDismissed: root.page.closeTutorial()
    }
}
