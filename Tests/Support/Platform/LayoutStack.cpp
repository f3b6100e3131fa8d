/*
 * Wires discovery, the two drivers and the coordinator together over one set of facilities, and
 * names the items found in the bar. `text` turns windows into names, and `arrange` turns names
 * into assignments, so layouts can be written and compared as text. Both rely on the names given
 * in the constructor.
 */
#include <Support/Platform/LayoutStack.h>

#include <PellmoraCore/Layout/SystemMenuBarItems.h>
#include <Support/Core/FakeLayoutDriver.h>

namespace Pellmora::Testing {

// The hooks look up the function fields at each call, so a test can set them after construction.
// They capture `this`, so the stack must stay at its address.
LayoutStack::LayoutStack(MenuBarFacilities menuBar, DesktopFacilities desktop, Defaults& defaults, Clock& clock)
    : discovery(menuBar.accessibility, desktop.applications, desktop.permissions, clock)
    , sections(menuBar.statusBar, defaults, desktop)
    , driver(discovery, sections, menuBar, desktop, clock,
             {.paletteFrame = [this](QUuid id) { return paletteFrame ? paletteFrame(id) : std::nullopt; },
              .entryFrame = [this](QUuid id) { return entryFrame ? entryFrame(id) : std::nullopt; },
              .shelfSpacer =
                  NativeLayoutDriver::ShelfSpacerHooks{
                      .frame = [this] { return shelfSpacerFrame ? shelfSpacerFrame() : std::nullopt; },
                      .canMove = [this] { return shelfSpacerCanMove && shelfSpacerCanMove(); },
                      .prepare = [this](double width) { return shelfSpacerPrepare(width); }}})
    , coordinator(driver, clock)
    , m_windows(menuBar.windows)
{
    const auto items = discovery.inspect(RunningApplication::current(desktop.applications)).items;
    char16_t nextName = u'A';
    for (const auto& window : m_windows.menuBarWindows(false)) {
        // An item and its window are paired by equal frames. A window without such an item gets no
        // name, and shows as "?" in `text`.
        const auto item = std::ranges::find(items, window.frame, &DiscoveredItem::frame);
        if (item == items.end())
            continue;
        // A pinned item uses up no letter: item, clock, item become "A", "@" and "B".
        const bool isClock = SystemMenuBarItems::isPinned(item->accessibilityIdentifier.value_or(QString()));
        m_items.insert(QChar(isClock ? u'@' : nextName++), {*item, window.windowID});
        // After "Z" the names go on with "a", so the 27th item is "a".
        if (nextName == u'Z' + 1)
            nextName = u'a';
    }
}

QString LayoutStack::text() const
{
    const auto windows = m_windows.menuBarWindows(false);
    QHash<WindowNumber, QString> names;
    for (const auto& [name, named] : m_items.asKeyValueRange())
        names.insert(named.window, name);
    if (const auto boundaries = sections.boundaryWindows(windows))
        names.insert({{boundaries->alwaysHidden, "["}, {boundaries->hidden, "|"}});

    QString text;
    for (const auto& window : windows)
        text += names.value(window.windowID, "?");
    // The clock goes last, once it has had its name: "A[B|C@" becomes "A[B|C".
    return text.remove('@');
}

Task<LayoutResult> LayoutStack::arrange(const QString& wanted)
{
    auto assignments = BarText::assignments(wanted);
    // The parsed assignments carry placeholder items. Writing each one back as text recovers its
    // letter, which then finds the real item.
    for (auto& assignment : assignments)
        assignment.item =
            m_items.value(BarText::text({LayoutNodeID::item(assignment.item.runtimeID)}).front()).item.observed();
    return coordinator.arrange(assignments);
}

} // namespace Pellmora::Testing
