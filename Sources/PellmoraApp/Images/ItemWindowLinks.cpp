/*
 * Keeps items paired with the windows that draw them from one listing to the next. Each relink
 * rebuilds the links in three rounds: by the window at the item's position, then by the one it
 * held before, then by the one last linked to its process and title. Positions count only for
 * items observed since the last noted window move, so noteItemWindowMoves has to see a listing
 * before relink works on it. The carries don't depend on an item's id, and windowID falls back on
 * them as well.
 */
#include <PellmoraApp/Images/ItemWindowLinks.h>

#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>

namespace Pellmora {

namespace {

template <typename Key, typename Value>
std::optional<Value> lookUp(const QHash<Key, Value>& hash, const Key& key)
{
    const auto found = hash.find(key);
    return found == hash.end() ? std::nullopt : std::optional(*found);
}

/// Of two windows with one number, the first counts.
QHash<WindowNumber, QRectF> framesOf(const QList<MenuBarWindowInfo>& windows)
{
    QHash<WindowNumber, QRectF> frames;
    for (const auto& window : windows) {
        if (!frames.contains(window.windowID))
            frames.insert(window.windowID, window.frame);
    }
    return frames;
}

QList<MenuBarWindowInfo> itemWindowsAmong(QList<MenuBarWindowInfo> windows)
{
    const auto signature = MenuBarWindowLocator::itemWindowSignature(windows);
    windows.removeIf([&](const MenuBarWindowInfo& window) { return !signature.contains(window.windowID); });
    return windows;
}

/// The items that their process and title tell from all the others.
QList<DiscoveredItem> uniquelyTitled(QList<DiscoveredItem> items)
{
    QHash<std::pair<std::int32_t, QString>, int> counts;
    for (const auto& item : items)
        ++counts[{item.processID, item.title}];
    // An item without a title is left out even if its process has no other.
    items.removeIf([&](const DiscoveredItem& item) {
        return item.title.isEmpty() || counts.value({item.processID, item.title}) != 1;
    });
    return items;
}

} // namespace

ItemWindowLinks::ItemWindowLinks(const Clock& clock)
    : m_clock(clock)
{
}

void ItemWindowLinks::noteItemWindowMoves(const QList<MenuBarWindowInfo>& listed)
{
    const auto before = std::exchange(m_itemWindowFrames, framesOf(itemWindowsAmong(listed)));
    // The hashes differ when a window appears, vanishes or changes its frame. After an empty
    // listing there is nothing to compare with, so no move is noted.
    if (!before.isEmpty() && before != m_itemWindowFrames) {
        m_changedAt = m_clock.wallTime();
        m_scannedSinceChange = false;
    }
}

QSet<WindowNumber> ItemWindowLinks::relink(const QList<DiscoveredItem>& items, const QList<MenuBarWindowInfo>& listed)
{
    m_windowFrames = framesOf(listed);
    // Has to be read before m_links is cleared below, or the second round would have nothing to
    // offer.
    const auto held = heldWindows(items);
    const auto paired = withoutTakeovers(pairByPosition(items, itemWindowsAmong(listed)), held);

    m_links.clear();
    QSet<WindowNumber> used;
    // Each later round gets only the items left by the one before, and `used` keeps a window from
    // going to two of them.
    auto unlinked = link(items, paired, used);
    unlinked = link(unlinked, held, used);
    unlinked = link(unlinked, carriedWindows(unlinked), used);
    rememberCarries(items);

    return unlinked.isEmpty() ? QSet<WindowNumber>() : MenuBarWindowLocator::itemWindowSignature(listed) - used;
}

void ItemWindowLinks::clear()
{
    m_links.clear();
    m_carries.clear();
    m_windowFrames.clear();
}

std::optional<WindowNumber> ItemWindowLinks::windowID(const DiscoveredItem& item) const
{
    const auto own = lookUp(m_links, item.id);
    return own ? own->windowID : lookUp(m_carries, {item.processID, item.title});
}

std::optional<QRectF> ItemWindowLinks::windowFrame(WindowNumber window) const
{
    return lookUp(m_windowFrames, window);
}

ItemWindowLinks::Pairing ItemWindowLinks::withoutTakeovers(Pairing resolved, const Pairing& held)
{
    QHash<WindowNumber, QUuid> owners;
    for (const auto [id, window] : held.asKeyValueRange())
        owners.insert(window, id);

    // An item that loses its new window falls back on its old one, which may take that from a third.
    for (qsizetype before = -1; before != resolved.size();) {
        before = resolved.size();
        // keys() is a copy, so pairs can be removed inside the loop. Say A holds window 1 and B
        // holds 2, and positions offer 1 to B and 2 to C but nothing to A. B loses 1, as A has
        // nowhere else to go. Now B needs 2 again, so C loses it, in this pass or the next.
        for (const QUuid id : resolved.keys()) {
            const auto owner = lookUp(owners, resolved.value(id));
            if (owner && !resolved.contains(*owner))
                resolved.remove(id);
        }
    }
    return resolved;
}

bool ItemWindowLinks::hasFreshFrame(const DiscoveredItem& item) const
{
    if (std::chrono::milliseconds(item.observedAt.msecsTo(m_clock.wallTime())) > frameLifetime)
        return false;
    // A frame stamped with the very time of the move counts only once noteScan has been called
    // after it.
    return !m_changedAt || item.observedAt > *m_changedAt || (item.observedAt == *m_changedAt && m_scannedSinceChange);
}

ItemWindowLinks::Pairing ItemWindowLinks::pairByPosition(const QList<DiscoveredItem>& items,
                                                         const QList<MenuBarWindowInfo>& itemWindows) const
{
    QList<MenuBarWindowLocator::ItemFrame> fresh;
    for (const auto& item : items) {
        // An item whose frame is outdated gets no pair here, and relink falls back on the window
        // it held.
        if (hasFreshFrame(item))
            fresh.append({item.id, item.frame});
    }

    Pairing paired;
    const auto resolved = MenuBarWindowLocator::resolve(fresh, itemWindows);
    for (const auto [id, window] : resolved.asKeyValueRange())
        paired.insert(id, window.windowID);
    return paired;
}

ItemWindowLinks::Pairing ItemWindowLinks::heldWindows(const QList<DiscoveredItem>& items) const
{
    Pairing held;
    for (const auto& item : items) {
        if (const auto link = lookUp(m_links, item.id))
            held.insert(item.id, link->windowID);
    }
    return held;
}

ItemWindowLinks::Pairing ItemWindowLinks::carriedWindows(const QList<DiscoveredItem>& items) const
{
    Pairing carried;
    // Titles are compared among the given items only, which in relink are those still unlinked.
    for (const auto& item : uniquelyTitled(items)) {
        if (const auto window = lookUp(m_carries, {item.processID, item.title}))
            carried.insert(item.id, *window);
    }
    return carried;
}

QList<DiscoveredItem> ItemWindowLinks::link(const QList<DiscoveredItem>& items, const Pairing& offered,
                                            QSet<WindowNumber>& used)
{
    QList<DiscoveredItem> unlinked;
    for (const auto& item : items) {
        const auto window = lookUp(offered, item.id);
        // Held and carried windows come from an earlier listing, so they are checked against the
        // present one. This also gives every link an entry in m_windowFrames, which
        // MenuBarImageModel relies on when it dereferences the frame.
        if (window && m_windowFrames.contains(*window) && !used.contains(*window)) {
            used.insert(*window);
            m_links.insert(item.id, {*window, item.processID, item.title});
        } else {
            unlinked.append(item);
        }
    }
    return unlinked;
}

void ItemWindowLinks::rememberCarries(const QList<DiscoveredItem>& items)
{
    // Built from the present links alone, so a carry is gone once a relink leaves its item without
    // a window.
    m_carries.clear();
    for (const auto& item : uniquelyTitled(items)) {
        if (const auto link = lookUp(m_links, item.id))
            m_carries.insert({item.processID, item.title}, link->windowID);
    }
}

} // namespace Pellmora
