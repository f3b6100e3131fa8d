/*
 * Keeps the list of tray items and asks the bus daemon who is behind each name. `add` enters an
 * item at once as pending, with process ID 0, and starts `identify`, which either fills in the
 * entry and announces it or takes it out again. When a name loses its owner, its entries are
 * removed, pending or listed.
 */
#include <PellmoraDesktop/Tray/TrayRegistry.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Pellmora {

TrayRegistry::TrayRegistry(const QDBusConnection& bus)
    : m_daemon(RemoteObject::daemon(bus))
{
    m_services.setConnection(bus);
    connect(&m_services, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString& service, const QString& formerOwner) {
                // An empty former owner means that the name has only just appeared. A name that
                // passes from one connection to another loses its entries too.
                if (!formerOwner.isEmpty())
                    removeService(service);
            });
}

QList<TrayRegistration> TrayRegistry::items() const
{
    QList<TrayRegistration> items;
    for (const Entry& entry : m_entries) {
        if (entry.isListed())
            items.append(entry.item);
    }
    return items;
}

void TrayRegistry::add(const TrayAddress& registered)
{
    if (const auto found = find(registered); found != m_entries.end()) {
        if (found->isListed())
            Q_EMIT decided(registered, TrayAdmission::listed);
        return; // Else its identification decides.
    }
    // Watched before it is asked for, so that a name cannot leave unnoticed in between.
    m_services.addWatchedService(registered.service);
    m_entries.push_back({.item = {.registered = registered}, .identification = m_tasks.start(identify(registered))});
}

void TrayRegistry::remove(const TrayAddress& registered)
{
    const auto found = find(registered);
    if (found == m_entries.end())
        return;
    // Copied, because the entry is erased before its values are last used.
    const TrayRegistration item = found->item;
    const bool wasListed = found->isListed();
    // Keeps a pending identification from going on without its entry. When `identify` itself calls
    // this, it has nothing left to do afterwards.
    found->identification.cancel();
    m_entries.erase(found);

    const auto sharesService = [&](const Entry& entry) {
        return entry.item.registered.service == item.registered.service;
    };
    // Several items can share a service under different paths, so the watch ends with the last of
    // them.
    if (std::ranges::none_of(m_entries, sharesService))
        m_services.removeWatchedService(item.registered.service);
    if (wasListed)
        Q_EMIT removed(item);
    else
        Q_EMIT decided(registered, TrayAdmission::gone);
}

// The address is taken by value, since the coroutine may be suspended after the caller's reference
// has ended.
Task<> TrayRegistry::identify(TrayAddress registered)
{
    TrayRegistration item{.registered = registered};
    const QDBusMessage owner = co_await m_daemon.call(u"GetNameOwner"_s, {registered.service});
    const QDBusMessage process = co_await m_daemon.call(u"GetConnectionUnixProcessID"_s, {registered.service});
    // A removal during either wait has cancelled this task and erased the entry, so `find` below
    // would have nothing to return.
    ThisTask::throwIfCancelled();
    if (owner.type() == QDBusMessage::ReplyMessage && process.type() == QDBusMessage::ReplyMessage) {
        item.address = {.service = owner.arguments().value(0).toString(), .path = item.registered.path};
        item.processID = process.arguments().value(0).toInt();
    }

    // Two names of one connection, with the same path, resolve to the same address. The second is
    // then not announced as added, and its entry is dropped.
    const auto isSameItem = [&](const Entry& entry) { return entry.item.address == item.address; };
    const bool isNew = std::ranges::none_of(m_entries, isSameItem);
    const TrayAdmission admission = admissionOf(item);
    Q_EMIT decided(registered, admission); // Before a removal, which would call it gone.
    if (admission == TrayAdmission::listed && isNew) {
        find(registered)->item = item;
        Q_EMIT added(item);
    } else {
        remove(registered);
    }
}

std::list<TrayRegistry::Entry>::iterator TrayRegistry::find(const TrayAddress& registered)
{
    return std::ranges::find_if(m_entries, [&](const Entry& entry) { return entry.item.registered == registered; });
}

TrayAdmission TrayRegistry::admissionOf(const TrayRegistration& item) const
{
    // Must come first: after a failed query the address is still empty, and would match that of
    // any pending entry, this one included.
    if (item.processID <= 0)
        return TrayAdmission::gone;
    const auto isSameItem = [&](const Entry& entry) { return entry.item.address == item.address; };
    if (std::ranges::any_of(m_entries, isSameItem))
        return TrayAdmission::listed;
    // Pending entries have process ID 0 and do not count. With 63 items listed another is
    // admitted; with 64 it is not.
    const auto isSameProcess = [&](const Entry& entry) { return entry.item.processID == item.processID; };
    return std::ranges::count_if(m_entries, isSameProcess) < maximumItemsPerProcess ? TrayAdmission::listed
                                                                                    : TrayAdmission::tooMany;
}

void TrayRegistry::removeService(const QString& service)
{
    // Collected first, because `remove` erases from the list that is being walked.
    QList<TrayAddress> gone;
    for (const Entry& entry : m_entries) {
        if (entry.item.registered.service == service)
            gone.append(entry.item.registered);
    }
    for (const TrayAddress& registered : gone)
        remove(registered);
}

} // namespace Pellmora

#include "moc_TrayRegistry.cpp"
