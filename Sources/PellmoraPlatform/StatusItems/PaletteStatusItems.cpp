/*
 * Turns a list of palette entries into status items and turns clicks and hovers on them into hook
 * calls. `apply` compares the new entries with those in `m_shown`, drops, updates or adds items,
 * and `add` connects each new item's signals. Clicks pass through `reportClick`, while hovers pass
 * through `followHover`, which waits on a single alarm that a reported click cancels.
 */
#include <PellmoraPlatform/StatusItems/PaletteStatusItems.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Symbols/Symbols.h>
#include <PellmoraPlatform/Discovery/WindowListing.h>
#include <PellmoraPlatform/StatusItems/StatusItemGlyph.h>
#include <PellmoraPlatform/StatusItems/WindowConfirmation.h>

namespace Pellmora {

namespace {

void showSpacer(StatusItem& item, const PaletteItem::Spacer& spacer)
{
    item.setLength(double(spacer.width));
    item.setTitle(spacer.label);
    item.setAccessibilityLabel(spacer.label.isEmpty() ? L10n::translate(u"间隔符"_s) : spacer.label);
}

void showGroup(StatusItem& item, const PaletteItem::Group& group)
{
    const QString& title = group.title;
    // `menuBarSymbol` gives an empty image for a name it does not know, so the group's default
    // symbol is offered as a fallback.
    item.setImage(
        StatusItemGlyph::menuBarSymbol(Symbols::knownOr(group.symbol, PaletteItem::Group::defaultSymbol.toString())));
    item.setTitle(title);
    item.setAccessibilityLabel(title.isEmpty() ? L10n::translate(u"项目组"_s) : title);
}

void show(StatusItem& item, const PaletteItem& content)
{
    // Whatever is not a spacer is taken to be a group and dereferenced as one, so a further kind
    // would need its own branch here.
    if (const auto* spacer = content.spacer())
        showSpacer(item, *spacer);
    else
        showGroup(item, *content.group());
}

/// A group's right click counts when the button comes up; every other click counts when it goes down.
bool countsOnRelease(PaletteItem::Kind kind, const StatusItemClick& click)
{
    return kind == PaletteItem::Kind::group && click.button == Qt::RightButton;
}

} // namespace

PaletteStatusItems::PaletteStatusItems(const StatusItemServices& services, Hooks hooks)
    : m_services(services)
    , m_hooks(std::move(hooks))
    , m_items(services, u"PellmoraPalette-"_s)
{
}

void PaletteStatusItems::apply(const QList<PaletteStatusEntry>& entries, std::optional<double> placingAt)
{
    // The old contents are kept for comparison while `m_shown` is rebuilt. Entries that are gone
    // drop out of it, so a hover still pending for one finds nothing to show.
    const auto before = std::exchange(m_shown, {});

    // The kind is part of an item's identifier, so an entry that changes its kind needs a new status item.
    QSet<QUuid> kept;
    for (const auto& entry : entries) {
        if (const auto old = before.find(entry.logicalID); old != before.end() && old->kind() == entry.item.kind())
            kept.insert(entry.logicalID);
    }
    // Removal comes before the loop below: a spacer that became a group is not in `kept`, so
    // `find` then returns null and a new item is added under the same id.
    m_items.removeAllBut(kept);

    for (const auto& entry : entries) {
        m_shown.insert(entry.logicalID, entry.item);
        auto* const existing = m_items.find(entry.logicalID);
        // An unchanged entry is not touched. A changed one of the same kind is updated in place
        // and keeps its connections.
        if (!existing || before.value(entry.logicalID) != entry.item)
            show(existing ? *existing : add(entry, placingAt), entry.item);
    }
}

StatusItem& PaletteStatusItems::add(const PaletteStatusEntry& entry, std::optional<double> placingAt)
{
    const auto id = entry.logicalID;
    const auto kind = entry.item.kind();
    // The position is written before the item exists, because it counts for an item added next. It
    // replaces a position already stored for this id.
    if (placingAt)
        m_items.preferPosition(id, *placingAt);

    auto& item = m_items.add(id, PaletteItem::itemKey(id, kind));
    // The captured kind can't go stale, since `apply` replaces the item when the kind changes. The
    // connections end with the item, which `m_items` owns.
    QObject::connect(&item, &StatusItem::pressed, [this, id, kind](const StatusItemClick& click) {
        if (!countsOnRelease(kind, click))
            reportClick(id, click);
    });
    QObject::connect(&item, &StatusItem::released, [this, id, kind](const StatusItemClick& click) {
        if (countsOnRelease(kind, click))
            reportClick(id, click);
    });
    QObject::connect(&item, &StatusItem::hoverChanged, [this, id](bool hovered) { followHover(id, hovered); });
    return item;
}

Task<bool> PaletteStatusItems::waitForWindows(QList<QUuid> logicalIDs)
{
    // The check copies the ids but uses `this`, so the host must outlive the task.
    return confirmWindow(&m_services.clock, [this, logicalIDs] { return windowsAreListed(logicalIDs); });
}

bool PaletteStatusItems::windowsAreListed(const QList<QUuid>& logicalIDs) const
{
    const auto windows = m_services.windows.menuBarWindows(false);
    // An empty list counts as listed, while an id without an item makes the answer false.
    return std::ranges::all_of(logicalIDs, [&](QUuid id) {
        const auto* item = m_items.find(id);
        return item && std::ranges::find(windows, item->windowNumber(), &MenuBarWindowInfo::windowID) != windows.end();
    });
}

StatusItem* PaletteStatusItems::anchorView(QUuid logicalID) const
{
    return m_items.find(logicalID);
}

QList<DiscoveredItem> PaletteStatusItems::observations(const QString& bundleIdentifier) const
{
    return m_items.observations(bundleIdentifier);
}

std::optional<QRectF> PaletteStatusItems::frame(QUuid runtimeID) const
{
    return m_items.frame(runtimeID);
}

bool PaletteStatusItems::showsOnHover(QUuid logicalID) const
{
    const auto item = m_shown.find(logicalID);
    return item != m_shown.end() && item->group() && item->group()->showsOnHover;
}

void PaletteStatusItems::reportClick(QUuid logicalID, const StatusItemClick& click)
{
    // These clicks are not reported, and they leave a pending hover running.
    if (click.button == Qt::MiddleButton || click.modifiers.testFlag(Qt::MetaModifier))
        return;

    // A hover that fired after the click would undo what the click did.
    m_hoverAlarm.reset();
    const bool secondary = click.button == Qt::RightButton || click.modifiers.testFlag(Qt::AltModifier);
    m_hooks.onClick(logicalID, secondary ? PaletteClick::secondary : PaletteClick::primary);
}

void PaletteStatusItems::followHover(QUuid logicalID, bool hovered)
{
    // When the pointer goes from group A to group B, B's enter may arrive before A's leave.
    // `m_hovered` is then B, so A's leave does not cancel B's alarm.
    if (!hovered && logicalID == m_hovered)
        m_hoverAlarm.reset();
    if (!hovered || !showsOnHover(logicalID))
        return;

    m_hovered = logicalID;
    // The delay is asked for at each hover, so a changed setting counts from the next one.
    m_hoverAlarm = m_services.clock.schedule(m_services.clock.now() + m_hooks.hoverDelay(), [this, logicalID] {
        // `apply` may have removed or changed the group during the delay, so it is checked again.
        if (showsOnHover(logicalID))
            m_hooks.onHover(logicalID);
    });
}

} // namespace Pellmora
