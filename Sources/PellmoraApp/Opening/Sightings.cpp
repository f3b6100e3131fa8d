#include <PellmoraApp/Opening/Sightings.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarLayout.h>
#include <PellmoraDesktop/Input/Cursor.h>
#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>

namespace Pellmora {

std::optional<Screen> Sightings::pointerScreen(const AppModel& model)
{
    const Screens& screens = model.desktop().screens;
    return screens.at(model.desktop().cursor.location()).or_else([&] { return screens.active(); });
}

QSet<std::uint32_t> Sightings::onScreenWindowIDs(const AppModel& model)
{
    QSet<std::uint32_t> numbers;
    for (const WindowRow& window : model.menuBar().windows.rows({.onScreenOnly = true}))
        numbers.insert(window.number);
    return numbers;
}

QSet<QUuid> Sightings::seenItems(const AppModel& model, const QList<DiscoveredItem>& items)
{
    QList<SecondaryBarLayout::ItemWindow> windows;
    const auto notch = model.desktop().screens.active().and_then(&Screen::notch);
    for (const DiscoveredItem& item : items) {
        // The window of an item behind the notch is listed as on screen, but the menu bar doesn't draw it.
        const auto frame = model.mirror().frame(item);
        if (!frame || !notch || !notch->intersects(*frame))
            windows.append({item.id, model.menuBarImages().windowID(item), frame});
    }
    QList<QRectF> displays;
    for (const Screen& screen : model.desktop().screens.all())
        displays.append(screen.frame);
    return SecondaryBarLayout::seen(windows, onScreenWindowIDs(model), displays);
}

QList<DiscoveredItem> Sightings::covered(const AppModel& model, QList<DiscoveredItem> items, const QSet<QUuid>& seen)
{
    items.removeIf([&](const DiscoveredItem& item) {
        return seen.isEmpty() || seen.contains(item.id) || !model.menuBarImages().windowID(item);
    });
    return items;
}

bool Sightings::isCovered(const AppModel& model, const QUuid& id, QList<DiscoveredItem> among)
{
    among.removeIf(
        [](const DiscoveredItem& item) { return LayoutBoard::isPinned(item) || LayoutBoard::isOwnIcon(item); });
    return std::ranges::count(covered(model, among, seenItems(model, among)), id, &DiscoveredItem::id) > 0;
}

} // namespace Pellmora
