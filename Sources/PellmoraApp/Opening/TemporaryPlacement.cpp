/*
 * Brings an item into view for a while and takes it back. `showItemWhereItFits` chooses a spot and
 * starts the move; `scheduleRehide` starts a loop that reads the shared `TemporaryShows` entries
 * anew each round and takes back at most one item per round. An entry is removed here only once
 * the layout model reports a completed move, and any other result is recorded as a failure. The
 * place to return to comes from `neighborPlacement`, which has to be asked before the item moves.
 */
#include <PellmoraApp/Opening/TemporaryPlacement.h>

#include <PellmoraApp/Arrangement/ItemRelocation.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Reveal/TemporaryShow.h>
#include <PellmoraCore/Reveal/TemporaryShowExpiry.h>
#include <PellmoraDesktop/Input/Cursor.h>
#include <PellmoraDesktop/MenuBar/MenuBarFacilities.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraPlatform/Discovery/ApplicationMenuBar.h>

namespace Pellmora {
namespace {

using L10n::translate;

constexpr double notchClearance = 30;
constexpr double assumedItemWidth = 24;
constexpr auto firstRehideDelay = 250ms;
constexpr auto rehideInterval = 1s;

QString noPlaceSentence()
{
    return translate(u"没有找到可以放置这个项目的位置，请稍后重试。"_s);
}

} // namespace

TemporaryPlacement::TemporaryPlacement(Parts parts)
    : m_parts(parts)
{
}

std::optional<TemporaryPlacement::ReturnPlace> TemporaryPlacement::neighborPlacement(const QUuid& id) const
{
    // A neighbor that is itself shown temporarily is away from its own place, so it can't mark the
    // place of another item.
    const auto anchorable = [this](const QUuid& neighbor) {
        const auto item = m_parts.mirror.displayItem(neighbor);
        return item && canAnchor(*item) && !m_parts.temporaryShows.contains(neighbor);
    };
    const auto rows = m_parts.mirror.liveRows();
    // The first region that yields a step decides, and the others are not looked at.
    for (const auto& [region, row] : rows.asKeyValueRange()) {
        if (const auto step = TemporaryShowReturn::step(id, region, row, anchorable))
            return ReturnPlace{step->anchor, step->side};
    }
    return std::nullopt;
}

std::optional<QString> TemporaryPlacement::showItemWhereItFits(const QUuid& id, bool quiet)
{
    // Gives nothing if the relocation was accepted. Otherwise it gives the document's error
    // message, or the general sentence if there is none.
    const auto move = [&](const DropAnchor& anchor, RelocationSide side) -> std::optional<QString> {
        if (m_parts.relocation.relocate(id, anchor, side, {.transient = true, .quiet = quiet}))
            return std::nullopt;
        return m_parts.document.errorMessage().value_or(noPlaceSentence());
    };

    const auto item = m_parts.mirror.displayItem(id);
    const OpenPlacement placement = item ? placementOf(*item) : OpenPlacement{};
    using enum OpenPlacement::Kind;
    switch (placement.kind) {
    case leftOfRoomyItem:
    case leftOfPinned: return move(DropAnchors::Item{placement.anchor}, RelocationSide::left);
    case rightOfLastMovable: return move(DropAnchors::Item{placement.anchor}, RelocationSide::right);
    case rightOfHiddenBoundary: return move(DropAnchors::HiddenBoundary{}, RelocationSide::right);
    case noRoom: return translate(u"菜单栏左侧放不下这个项目。可在通用页打开“空间不足时在右侧显示项目”后重试。"_s);
    case noAnchor: return noPlaceSentence();
    }
    std::unreachable();
}

void TemporaryPlacement::scheduleRehide()
{
    // One loop serves all entries. If it is running, it finds a new entry by itself in its next
    // round.
    if (!m_rehide.isRunning() && hasFreeEntry())
        m_rehide = m_tasks.start(rehideLoop());
}

TemporaryPlacement::RoomLimit TemporaryPlacement::openRoomLimit(const DiscoveredItem& item) const
{
    const Screen screen = m_parts.screens.primary().value_or(Screen{});
    const QRectF band(screen.frame.topLeft(), QSizeF(screen.frame.width(), ApplicationMenuBar::bandHeight));
    const auto menusEdge = ApplicationMenuBar(m_parts.accessibility).ownerRightEdge(band);

    // If the edge of the menus can't be read, the left end of the band stands in for it.
    // `menusRead` passes this on, so that `placementOf` doesn't take the number as proof of room
    // at the boundary.
    double base = menusEdge.value_or(band.left());
    if (const auto notch = screen.notch())
        base = std::max(base, notch->right() + notchClearance);
    const double width = m_parts.mirror.frame(item).value_or(QRectF()).width();
    // The limit is where the item would end if it stood right after the menus or the notch. With
    // menus up to 500, a notch up to 800 and no known width, that is max(500, 800 + 30) + 24 =
    // 854.
    return {.value = base + (width > 0 ? width : assumedItemWidth), .menusRead = menusEdge.has_value()};
}

std::optional<QUuid> TemporaryPlacement::firstItemWithRoom(const DiscoveredItem& item, double limit) const
{
    const LayoutMirror& mirror = m_parts.mirror;
    for (const DiscoveredItem& other : mirror.liveMirror().value(ItemRegion::visible)) { // From left to right.
        const auto frame = mirror.frame(other);
        // The comparison is strict: with a limit of 854, an item that starts at 854 is passed over
        // and one at 860 is taken.
        if (other.id != item.id && canAnchor(other) && frame && frame->left() > limit)
            return other.id;
    }
    return std::nullopt;
}

OpenPlacement TemporaryPlacement::placementOf(const DiscoveredItem& item) const
{
    const RoomLimit limit = openRoomLimit(item);
    const auto boundaries = m_parts.mirror.boundaries();
    auto anchors = m_parts.discovery.displayItems();
    // An item can't be placed relative to itself, so it is never its own anchor.
    anchors.removeIf([&](const DiscoveredItem& other) { return other.id == item.id || !canAnchor(other); });
    // The leftmost pinned item has to be found before the next line takes the pinned ones out.
    // What remains then supplies the last movable item.
    const auto pinned = m_parts.mirror.leftmostPinned(anchors);
    anchors.removeIf(LayoutBoard::isPinned);

    return OpenPlacement::choose({
        .boundaryHasRoom = boundaries && limit.menusRead && limit.value < boundaries->hidden.right(),
        .roomy = firstItemWithRoom(item, limit.value),
        .pinned = pinned ? std::optional(pinned->id) : std::nullopt,
        .lastMovable = anchors.isEmpty() ? std::nullopt : std::optional(anchors.last().id),
        .showOnRightWhenTight = m_parts.document.appliedPreferences().bar.showOnRightWhenTight,
    });
}

bool TemporaryPlacement::canAnchor(const DiscoveredItem& item) const
{
    // The app's own icon is no anchor, nor is an item whose process is listed as not answering.
    return !LayoutBoard::isOwnIcon(item) && !m_parts.discovery.unansweredProcessIDs().contains(item.processID);
}

Task<> TemporaryPlacement::rehideLoop()
{
    // The first check comes after 250 ms; later ones follow the interval that the power state
    // makes of one second.
    co_await m_parts.clock.sleep(firstRehideDelay);
    while (hasFreeEntry()) {
        // While relocations are unavailable the round is skipped, which doesn't count as a failure
        // of any entry.
        if (!m_parts.admission.relocationUnavailableReason()) {
            const auto& entries = m_parts.temporaryShows.entries();
            const auto due = std::ranges::find_if(entries, [this](const Entry& entry) { return isDue(entry); });
            if (due != entries.end())
                co_await rehide(*due);
        }
        co_await m_parts.clock.sleep(m_parts.power.pollingInterval(rehideInterval));
    }
}

bool TemporaryPlacement::hasFreeEntry() const
{
    // `all_of` is true for an empty list, so the loop ends both when no entries are left and when
    // only held ones are.
    return !std::ranges::all_of(m_parts.temporaryShows.entries(), &Entry::held);
}

bool TemporaryPlacement::isDue(const Entry& entry) const
{
    const auto* neighbor = std::get_if<DropAnchors::Item>(&entry.anchor);
    // If A is to return beside B and B is itself shown temporarily, A waits until B's entry is
    // gone.
    const bool neighborIsAway = neighbor && m_parts.temporaryShows.contains(neighbor->id);
    // An entry without `shownAt` has not been marked as shown yet. This check also has to precede
    // the dereference below.
    if (entry.held || !entry.shownAt || neighborIsAway)
        return false;
    return TemporaryShowExpiry::isDue({
        .shownFor = m_parts.clock.now() - *entry.shownAt,
        .duration = fromSeconds(m_parts.document.appliedPreferences().advanced.temporaryShowDuration),
        .popupOpen = hasOpenPopup(entry),
        .pointer = m_parts.cursor.location(),
        .primaryScreen = m_parts.screens.primary().value_or(Screen{}).frame,
    });
}

bool TemporaryPlacement::hasOpenPopup(const Entry& entry) const
{
    // A program that draws its own menu opens it well after our click, and the user may open one again by hand.
    const auto item = m_parts.mirror.displayItem(entry.id);
    return std::ranges::any_of(m_parts.windows.rows({.onScreenOnly = true}), [&](const WindowRow& window) {
        // An entry without a recorded popup matches no window number here, so only the test for a
        // pop-up menu of the item's process can hold for it.
        return window.number == entry.popup
               || (item && window.layer == WindowLayer::popUpMenu && window.ownerPID == item->processID);
    });
}

// The entry is taken by value, because the list that it comes from can change while this task is
// suspended.
Task<> TemporaryPlacement::rehide(Entry entry)
{
    std::optional<LayoutResult> result;
    // The end of a move is awaited only if the move was accepted. After a refusal `result` stays
    // empty, which counts as a failure just like a move that didn't complete.
    if (m_parts.relocation.relocate(entry.id, entry.anchor, entry.side, {.transient = true}))
        result = co_await m_parts.layout.finished();
    if (result && result->outcome == LayoutOutcome::completed())
        m_parts.temporaryShows.remove(entry.id);
    else
        m_parts.temporaryShows.recordFailure(entry.id);
}

} // namespace Pellmora
