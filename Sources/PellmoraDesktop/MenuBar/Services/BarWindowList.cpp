/*
 * Lists the bar's parts as window rows, as a system window list would show them. Rows are gathered
 * from the open menu, the items and each screen's background layers, then ordered by layer with
 * the highest first. Looking up a frame tries the items first and falls back to the full list.
 */
#include <PellmoraDesktop/MenuBar/Services/BarWindowList.h>

#include <PellmoraDesktop/MenuBar/Model/MenuBar.h>
#include <PellmoraDesktop/MenuBar/SystemOwners.h>

#include <QCoreApplication>

namespace Pellmora {

namespace {

WindowRow itemRow(const PlacedItem& placed)
{
    const StatusItem& item = *placed.item;
    // Only our own items give their autosave name; those of other processes stay nameless.
    const bool isOurs = item.owner().processID == QCoreApplication::applicationPid();
    return {
        .number = item.windowNumber(),
        .ownerPID = item.owner().processID,
        .ownerName = item.owner().name,
        .name = isOurs && !item.autosaveName().isEmpty() ? std::optional(item.autosaveName()) : std::nullopt,
        .layer = WindowLayer::status,
        .frame = placed.frame,
    };
}

// Belongs to our process and reaches below the bar by the overhang.
WindowRow overlayRow(WindowNumber window, const BarScreen& screen)
{
    return {
        .number = window,
        .ownerPID = std::int32_t(QCoreApplication::applicationPid()),
        .ownerName = QCoreApplication::applicationName(),
        .layer = WindowLayer::status,
        .frame = screen.barFrame().adjusted(0, 0, 0, OverlayLayer::overhang),
    };
}

WindowRow groundRow(WindowNumber window, const BarScreen& screen)
{
    return {
        .number = window,
        .ownerPID = SystemOwners::windowServer.processID,
        .ownerName = SystemOwners::windowServer.name.toString(),
        .name = QStringLiteral("Menubar"),
        .layer = WindowLayer::menuBar,
        .frame = screen.barFrame(),
    };
}

WindowRow wallpaperRow(WindowNumber window, const BarScreen& screen)
{
    return {
        .number = window,
        .ownerPID = SystemOwners::dock.processID,
        .ownerName = SystemOwners::dock.name.toString(),
        .layer = WindowLayer::wallpaper,
        .frame = screen.frame,
    };
}

} // namespace

BarWindowList::BarWindowList(const MenuBar& bar)
    : m_bar(bar)
{
}

std::vector<WindowRow> BarWindowList::rows(WindowListOptions options) const
{
    std::vector<WindowRow> rows;
    if (const auto menu = m_bar.openMenu().windowRow())
        rows.push_back(*menu);

    for (const PlacedItem& placed : m_bar.items()) {
        // On screen means on the active screen, and touching it in part is enough.
        if (!options.onScreenOnly || placed.frame.intersects(m_bar.activeScreen().frame))
            rows.push_back(itemRow(placed));
    }

    for (const BarScreen& screen : m_bar.screens()) {
        const auto& layers = m_bar.background().layers(screen);
        // A covered screen has no overlay row, though its ground row is still listed.
        if (layers.overlay && !screen.covered)
            rows.push_back(overlayRow(layers.overlayWindow, screen));
        rows.push_back(groundRow(layers.groundWindow, screen));
        if (options.includingDesktop)
            rows.push_back(wallpaperRow(layers.wallpaperWindow, screen));
    }

    // The sort must be stable: rows of one layer keep the order in which they were added, so on
    // the status layer the items stay ahead of the overlays.
    std::ranges::stable_sort(rows, std::greater(), &WindowRow::layer);
    return rows;
}

std::optional<QRectF> BarWindowList::frame(WindowNumber window) const
{
    if (const auto placed = m_bar.find(window))
        return placed->frame;
    // Wallpapers are asked for as well, since their windows could not be found otherwise. A number
    // that matches no row gives nullopt.
    const auto all = rows({.includingDesktop = true});
    const auto row = std::ranges::find(all, window, &WindowRow::number);
    return row == all.end() ? std::nullopt : std::optional(row->frame);
}

} // namespace Pellmora
