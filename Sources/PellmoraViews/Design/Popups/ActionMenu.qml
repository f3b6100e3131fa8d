// A menu made from a list of entries: {value, title, symbol, image, isTemplate, checked, enabled, destructive},
// {title, entries} for a submenu, {title, header: true} or {separator: true}. An entry is named "<name>.<value>".
// `MenuButton`, `PopUpPicker` and `ContextMenu` open it.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

T.Menu {
    id: menu

    property string name
    property real minimumWidth
    property bool hasChecks
    property real widestItem
    // For a submenu: the entry that opens it.
    property var entry

    readonly property Item windowArea: T.Overlay.overlay
    readonly property bool canShow: parent !== null && parent.visible && Host.shown
    readonly property FocusReturn focusReturn: FocusReturn {
        target: menu
        enabled: !menu.entry
    }

    signal chosen(var value)

    function openBelow(entries) {
        fill(entries)
        popup(parent, 0, parent.height + 3)
        currentIndex = entries.findIndex(entry => entry.checked)
    }

    function openAt(entries, point) {
        fill(entries)
        popup(parent, point.x, point.y)
    }

    // The choice may destroy whatever holds this menu, so it waits until the menu has closed.
    function choose(value) {
        Qt.callLater(menu.chosen, value)
    }

    function fill(entries) {
        while (count > 0)
            menuAt(0) ? removeMenu(menuAt(0)) : removeItem(itemAt(0))
        hasChecks = entries.some(entry => entry.checked !== undefined)
        widestItem = 0
        for (const entry of entries) {
            entry.entries ? addMenu(makeSubmenu(entry)) : addItem(delegate.createObject(contentItem, {entry}))
            const item = itemAt(count - 1)
            item.contentItem.ensurePolished()
            widestItem = Math.max(widestItem, item.implicitWidth)
        }
    }

    function makeSubmenu(entry) {
        const submenu = Qt.createComponent("ActionMenu.qml").createObject(menu, {name, entry})
        submenu.fill(entry.entries)
        submenu.chosen.connect(menu.chosen)
        return submenu
    }

    width: Math.min(Math.max(minimumWidth, 110, Math.ceil(widestItem) + 2 * padding + 8), (windowArea?.width ?? 0) - 2 * margins)
    height: Math.min(implicitContentHeight + 2 * padding, (windowArea?.height ?? 0) - 2 * margins)
    margins: Host.margin + 4
    padding: 5
    overlap: 2
    modal: !entry
    dim: false
    cascade: true
    onCanShowChanged: if (!canShow) close()
    onCurrentIndexChanged: contentItem.positionViewAtIndex(currentIndex, ListView.Contain)

    delegate: ActionMenuItem {}
    contentItem: ScrollList {
        model: menu.contentModel
        currentIndex: -1
        keyNavigationEnabled: false
    }
    background: RaisedGround {
        radius: 10
        shadowBlur: 16
    }
}
