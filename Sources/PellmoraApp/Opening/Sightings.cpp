/*
 * Works out which menu bar items can be seen at this moment. `seenItems` holds the items' windows
 * against the list of on-screen windows and the frames of the screens, `covered` keeps the items
 * that have a window but weren't seen, and `isCovered` runs both for a single item. Nothing is
 * kept between calls.
 */
#include <PellmoraApp/Opening/Sightings.h>

#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarLayout.h>
#include <PellmoraDesktop/Input/Cursor.h>
#include <PellmoraPlatform/Discovery/WindowListing.h>

namespace Pellmora {

std::optional<Screen> Sightings::pointerScreen(const Screens& screens, const Cursor& cursor)
{
    return screens.at(cursor.location()).or_else([&] { return screens.active(); });
}

QSet<std::uint32_t> Sightings::onScreenWindowIDs(const WindowList& windows)
{
    QSet<std::uint32_t> numbers;
    for (const WindowRow& window : windows.rows({.onScreenOnly = true}))
        numbers.insert(window.number);
    return numbers;
}

QSet<QUuid> Sightings::seenItems(const Sources& sources, const QList<DiscoveredItem>& items)
{
    QList<SecondaryBarLayout::ItemWindow> windows;
    const auto notch = sources.screens.active().and_then(&Screen::notch);
    for (const DiscoveredItem& item : items) {
        // The window of an item behind the notch is listed as on screen, but the menu bar doesn't draw it.
        const auto frame = sources.mirror.frame(item);
        // An item without a known frame can't be tested against the notch, so it stays in the list
        // and is passed on with an empty frame.
        if (!frame || !notch || !notch->intersects(*frame))
            windows.append({item.id, sources.images.windowID(item), frame});
    }
    QList<QRectF> displays;
    for (const Screen& screen : sources.screens.all())
        displays.append(screen.frame);
    return SecondaryBarLayout::seen(windows, onScreenWindowIDs(sources.windows), displays);
}

QList<DiscoveredItem> Sightings::covered(const MenuBarImageModel& images, QList<DiscoveredItem> items,
                                         const QSet<QUuid>& seen)
{
    // With items A, B and C, `seen` holding only A, and C without a window, just B is left.
    items.removeIf(
        [&](const DiscoveredItem& item) { return seen.isEmpty() || seen.contains(item.id) || !images.windowID(item); });
    return items;
}

bool Sightings::isCovered(const Sources& sources, const QUuid& id, QList<DiscoveredItem> among)
{
    // These items are taken out before `seenItems` runs, so they can't be what makes `seen`
    // non-empty. Asked about one of them, the function answers false.
    among.removeIf(
        [](const DiscoveredItem& item) { return LayoutBoard::isPinned(item) || LayoutBoard::isOwnIcon(item); });
    return std::ranges::count(covered(sources.images, among, seenItems(sources, among)), id, &DiscoveredItem::id) > 0;
}

} // namespace Pellmora
