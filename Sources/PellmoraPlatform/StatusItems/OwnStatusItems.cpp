/*
 * Keeps one host's status items in a list of slots, each tying a saved id to a runtime id made
 * when the item is added. The saved id yields the autosave name, and through it the defaults key
 * of the item's position, so a position can be read, written or dropped while no item exists. The
 * runtime id serves reports: `observations` hands it out and `frame` finds the item by it again.
 * `preferPosition` has to come before `add` to affect the new item.
 */
#include <PellmoraPlatform/StatusItems/OwnStatusItems.h>

#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraPlatform/Discovery/StatusItemPreferredPosition.h>

#include <QCoreApplication>

namespace Pellmora {

namespace {

/// A preferred position measures an item's right side, and an item that is about to be added has no width yet.
constexpr double typicalItemWidth = 36;

} // namespace

std::optional<DiscoveredItem> observeOwnItem(const StatusItem& item, QUuid runtimeID, const QString& bundleIdentifier,
                                             const QDateTime& now)
{
    // An item without a frame, or with an empty width, is not reported at all.
    const auto frame = item.frame();
    if (!frame || frame->width() <= 0)
        return std::nullopt;

    const auto application = u"Pellmora"_s;
    return DiscoveredItem{
        .id = runtimeID,
        .application = application,
        .bundleIdentifier = bundleIdentifier,
        .processID = static_cast<std::int32_t>(QCoreApplication::applicationPid()),
        .launchToken = u"self"_s,
        .title = item.accessibilityLabel().isEmpty() ? application : item.accessibilityLabel(),
        .accessibilityIdentifier = item.accessibilityIdentifier(),
        .frame = frame,
        .identifierIsUnique = true,
        .observedAt = now,
    };
}

OwnStatusItems::OwnStatusItems(const StatusItemServices& services, QString autosavePrefix)
    : m_services(services)
    , m_autosavePrefix(std::move(autosavePrefix))
{
}

OwnStatusItems::~OwnStatusItems() = default;

// Call this only for an id that `find` does not know, since a second slot would share the autosave
// name and `find` would return the first. The reference survives growth of `m_slots`, because the
// slot holds the item by pointer.
StatusItem& OwnStatusItems::add(QUuid id, const QString& accessibilityIdentifier)
{
    auto item = m_services.bar.addItem(StatusItem::variableLength);
    item->setAutosaveName(autosaveName(id));
    item->setAccessibilityIdentifier(accessibilityIdentifier);
    return *m_slots.emplace_back(id, QUuid::createUuid(), std::move(item)).item;
}

StatusItem* OwnStatusItems::find(QUuid id) const
{
    const auto slot = std::ranges::find(m_slots, id, &Slot::id);
    return slot == m_slots.end() ? nullptr : slot->item.get();
}

void OwnStatusItems::removeAllBut(const QSet<QUuid>& kept)
{
    // Erasing a slot destroys its item, so pointers from `find` or `add` to it dangle. The stored
    // position is left alone; `forgetPosition` removes that.
    std::erase_if(m_slots, [&](const Slot& slot) { return !kept.contains(slot.id); });
}

bool OwnStatusItems::remembersPosition(QUuid id) const
{
    return m_services.defaults.isStored(StatusBar::positionKey(autosaveName(id)));
}

void OwnStatusItems::preferPosition(QUuid id, double x)
{
    // The stored number is a distance from the right end. With the end at 1440 and `x` at 1000,
    // 1440 - 36 - 1000 = 404 is stored: the right side lands at 1036, and an item 36 wide starts
    // at 1000.
    if (const auto end =
            StatusItemPreferredPosition::rightEnd(m_services.windows.menuBarWindows(true), m_services.screens))
        m_services.defaults.set(StatusBar::positionKey(autosaveName(id)), *end - typicalItemWidth - x);
}

void OwnStatusItems::forgetPosition(QUuid id)
{
    m_services.defaults.remove(StatusBar::positionKey(autosaveName(id)));
}

QList<DiscoveredItem> OwnStatusItems::observations(const QString& bundleIdentifier) const
{
    // One reading of the clock gives all items of this pass the same `observedAt`.
    const auto now = m_services.clock.wallTime();
    QList<DiscoveredItem> observed;
    for (const auto& slot : m_slots) {
        if (const auto item = observeOwnItem(*slot.item, slot.runtimeID, bundleIdentifier, now))
            observed.append(*item);
    }
    return observed;
}

std::optional<QRectF> OwnStatusItems::frame(QUuid runtimeID) const
{
    // An unknown id and an item without a frame both give none.
    const auto slot = std::ranges::find(m_slots, runtimeID, &Slot::runtimeID);
    return slot == m_slots.end() ? std::nullopt : slot->item->frame();
}

QString OwnStatusItems::autosaveName(QUuid id) const
{
    return m_autosavePrefix + Text::uuidString(id);
}

} // namespace Pellmora
