/*
 * Keeps the items in order by a position, larger further left, and lays them out from the right
 * end. `place` inserts an item by its remembered position, or finds one for a newcomer. `move`
 * changes only the order, so positions match it again only after `rewritePositions`, which numbers
 * the row afresh and carries along the stored positions of items that are not in the row.
 */
#include <PellmoraDesktop/MenuBar/Model/ItemRow.h>

#include <PellmoraFoundation/Defaults.h>

#include <cmath>
#include <limits>

namespace Pellmora {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

/// No window is narrower, so that the edges of two items are never the same.
constexpr double minimumWidth = 1;

/// What a section boundary counts for in positions, which must not depend on whether its section is hidden.
constexpr double nominalBoundaryWidth = 8;

} // namespace

double ItemRow::Slot::widthOn(Bar bar) const
{
    if (!item->isVisible())
        return 0;
    if (bar == Bar::active && item->isCollapsedOnActiveBar())
        return minimumWidth;
    return std::max(width, minimumWidth);
}

bool ItemRow::Slot::isPinned() const
{
    // Whatever stood right of a collapsed item would stay in sight on the other screens.
    return position == -infinity || (position < 0 && item->isCollapsedOnActiveBar());
}

ItemRow::ItemRow(Defaults& defaults)
    : m_defaults(defaults)
{
}

void ItemRow::place(StatusItem& item, double width)
{
    // The old slot goes first, or an item placed again would collide with its own name and be
    // numbered as a copy.
    remove(item);
    Slot slot{.item = &item, .name = uniqueName(item.autosaveName()), .width = width};
    if (const auto position = remembered(slot.name)) {
        slot.position = *position;
        insert(std::move(slot));
    } else {
        placeNewcomer(std::move(slot));
    }
}

void ItemRow::pinToEnd(StatusItem& item)
{
    // The item must have a slot already. The new one has no name, so nothing is stored for it, and
    // -infinity keeps it right of every finite position.
    const double width = m_slots[indexOf(item)].width;
    remove(item);
    m_slots.push_back({.item = &item, .position = -infinity, .width = width});
}

void ItemRow::remove(const StatusItem& item)
{
    std::erase_if(m_slots, [&](const Slot& slot) { return slot.item == &item; });
}

bool ItemRow::setWidth(const StatusItem& item, double width)
{
    return std::exchange(m_slots[indexOf(item)].width, width) != width;
}

std::vector<PlacedItem> ItemRow::layout(const QRectF& barFrame, Bar bar) const
{
    std::vector<PlacedItem> placed;
    placed.reserve(m_slots.size());
    double left = barFrame.right();
    for (auto slot = m_slots.rbegin(); slot != m_slots.rend(); ++slot) {
        const double width = slot->widthOn(bar);
        left -= width;
        if (width > 0)
            placed.push_back({slot->item, {left, barFrame.top(), width, barFrame.height()}});
    }
    std::ranges::reverse(placed);
    return placed;
}

std::optional<DropRule::Row> ItemRow::rowForDragging(const StatusItem& item, double right) const
{
    // Hidden items stay in with width 0 and only the right end is trimmed, so an index here is
    // also an index into `m_slots`.
    DropRule::Row row{.right = right, .dragged = indexOf(item)};
    for (const Slot& slot : m_slots)
        row.widths.push_back(slot.widthOn(Bar::active));
    while (!row.widths.empty() && m_slots[row.widths.size() - 1].isPinned()) {
        row.right -= row.widths.back();
        row.widths.pop_back();
    }
    if (row.dragged >= row.widths.size() || !item.isVisible())
        return std::nullopt;
    return row;
}

void ItemRow::move(const StatusItem& item, std::size_t index)
{
    // The index counts the row without the item, which makes it the item's index afterwards.
    Slot slot = m_slots[indexOf(item)];
    remove(item);
    m_slots.insert(m_slots.begin() + std::ptrdiff_t(index), std::move(slot));
}

void ItemRow::rewritePositions(const StatusItem& moved)
{
    // Maps old positions to new ones. `moved` is left out, as its old position no longer tells
    // where it stands, and the first entry stands for the right end. With a pinned item 50 wide
    // and then, going left, items 30 and 20 wide, the new positions are 1 + 50 = 51 and 51 + 30 =
    // 81.
    std::map<double, double> newPositionByOld{{-infinity, 0}};
    double distance = minimumWidth;
    for (auto slot = m_slots.rbegin(); slot != m_slots.rend(); ++slot) {
        if (!slot->isPinned()) {
            if (slot->item != &moved)
                newPositionByOld[slot->position] = distance;
            slot->position = distance;
            remember(slot->name, distance);
        }
        distance += nominalWidth(*slot);
    }
    carryAbsentItems(newPositionByOld, distance);
}

/// Items that are away keep standing just left of the same neighbour, so they come back into the section they left.
void ItemRow::carryAbsentItems(const std::map<double, double>& newPositionByOld, double leftEnd)
{
    leftEnd = std::max(leftEnd, newPositionByOld.rbegin()->first);

    std::map<double, QStringList> namesByNeighbour;
    // The neighbour is the present item with the greatest old position not above the absent one's;
    // the -infinity entry makes sure that the search finds something.
    for (const auto& [position, name] : absentItems()) {
        // Beyond either end of the row, a position is as good as it was.
        if (position > 0 && position <= leftEnd)
            namesByNeighbour[std::prev(newPositionByOld.upper_bound(position))->second].append(name);
    }
    // Names come by rising position and so keep their order. Two beside a neighbour at 51 get 51
    // 1/3 and 51 2/3, short of the next present item, which is at least 1 further.
    for (const auto& [neighbour, names] : namesByNeighbour) {
        for (qsizetype index = 0; index < names.size(); ++index)
            remember(names[index], neighbour + minimumWidth * double(index + 1) / double(names.size() + 1));
    }
}

void ItemRow::placeNewcomer(Slot slot)
{
    // The lowest boundary is the rightmost one. With none remembered it stays infinite, and the
    // newcomer takes the left end.
    double boundary = infinity;
    for (const QString& name : m_boundaries)
        boundary = std::min(boundary, remembered(name).value_or(infinity));

    double neighbour = 0;
    double distance = 0;
    for (const Slot& other : m_slots) {
        if (other.position < boundary) {
            neighbour = std::max(neighbour, other.position);
            distance += nominalWidth(other);
        }
    }
    for (const auto& [position, name] : absentItems()) {
        if (position < boundary)
            neighbour = std::max(neighbour, position);
    }

    // With items 30 wide at 1 and 31, `natural` is 60. A boundary at 100 leaves room for that. One
    // at 50 does not, so the newcomer gets (31 + 50) / 2 = 40.5, and a named one has the row
    // rewritten to make room again.
    const double natural = std::max(distance, neighbour + minimumWidth);
    const bool fits = natural < boundary;
    slot.position = fits ? natural : (neighbour + boundary) / 2;
    insert(slot);
    remember(slot.name, slot.position);
    if (!fits && !slot.name.isEmpty())
        rewritePositions(*slot.item);
}

void ItemRow::insert(Slot slot)
{
    const auto next = std::ranges::find_if(m_slots, [&](const Slot& other) { return other.position <= slot.position; });
    m_slots.insert(next, std::move(slot));
}

std::size_t ItemRow::indexOf(const StatusItem& item) const
{
    // Without a slot for the item this is the size of the row, so callers that index with it need
    // the item to have been placed.
    return std::size_t(std::ranges::find(m_slots, &item, &Slot::item) - m_slots.begin());
}

bool ItemRow::holds(const QString& name) const
{
    return std::ranges::find(m_slots, name, &Slot::name) != m_slots.end();
}

QString ItemRow::uniqueName(const QString& autosaveName) const
{
    QString name = autosaveName;
    for (int copy = 2; !name.isEmpty() && holds(name); ++copy)
        name = autosaveName + u' ' + QString::number(copy);
    return name;
}

double ItemRow::nominalWidth(const Slot& slot) const
{
    // At least 1 even for a hidden item, so that no two rewritten positions are equal.
    return m_boundaries.contains(slot.name) ? nominalBoundaryWidth : std::max(slot.widthOn(Bar::active), minimumWidth);
}

std::optional<double> ItemRow::remembered(const QString& name) const
{
    if (name.isEmpty())
        return std::nullopt;
    const auto position = m_defaults.number(StatusBar::positionKey(name));
    // Infinity is reserved for pinned slots and missing boundaries, so a stored value that is not
    // finite counts as none.
    return position && std::isfinite(*position) ? position : std::nullopt;
}

void ItemRow::remember(const QString& name, double position)
{
    if (!name.isEmpty() && remembered(name) != position)
        m_defaults.set(StatusBar::positionKey(name), position);
}

ItemRow::Positions ItemRow::absentItems() const
{
    const QString prefix = StatusBar::positionKey({});
    Positions positions;
    for (const QString& key : m_defaults.storedKeys()) {
        const QString name = key.mid(prefix.size());
        if (!key.startsWith(prefix) || holds(name))
            continue;
        if (const auto position = remembered(name))
            positions.emplace(*position, name);
    }
    return positions;
}

} // namespace Pellmora
