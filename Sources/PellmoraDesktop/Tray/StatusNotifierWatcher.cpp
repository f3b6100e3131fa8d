/*
 * Translates between bus calls and the registry. A registration is queued and handed to the
 * registry, and its reply goes out only when the registry announces a decision. Additions and
 * removals in the registry become bus signals, wherever the items came from.
 */
#include <PellmoraDesktop/Tray/StatusNotifierWatcher.h>

#include <PellmoraDesktop/Tray/TrayRegistry.h>

using namespace Qt::StringLiterals;

namespace Pellmora {

StatusNotifierWatcher::StatusNotifierWatcher(TrayRegistry& registry)
    : m_registry(registry)
{
    connect(&registry, &TrayRegistry::added, this,
            [this](const TrayRegistration& item) { Q_EMIT StatusNotifierItemRegistered(item.registered.toString()); });
    connect(&registry, &TrayRegistry::removed, this, [this](const TrayRegistration& item) {
        Q_EMIT StatusNotifierItemUnregistered(item.registered.toString());
    });
    connect(&registry, &TrayRegistry::decided, this, &StatusNotifierWatcher::answer);
}

QStringList StatusNotifierWatcher::registeredItems() const
{
    QStringList items;
    for (const TrayRegistration& item : m_registry.items())
        items.append(item.registered.toString());
    return items;
}

void StatusNotifierWatcher::RegisterStatusNotifierItem(const QString& nameOrPath)
{
    // The caller's bus name goes along because an object path alone does not say whose it is.
    const auto address = TrayAddress::parse(nameOrPath, message().service());
    if (!address)
        return sendErrorReply(QDBusError::InvalidArgs, u"An item registers with a bus name or an object path."_s);
    // Without this Qt would send an empty reply as soon as the slot returns. The message and
    // connection are copied because the context holds them only during the call.
    setDelayedReply(true);
    m_waiting.append({.call = message(), .bus = connection(), .registered = address->toString()});
    // Comes after the append, so that a decision made during this very call would still find the
    // registration waiting.
    m_registry.add(*address);
}

void StatusNotifierWatcher::answer(const TrayAddress& registered, TrayAdmission admission)
{
    const QString refusal = u"A program may show at most %1 items."_s.arg(TrayRegistry::maximumItemsPerProcess);
    // One decision answers all calls waiting for the address, so a program that registered twice
    // gets both replies.
    m_waiting.removeIf([&](const Waiting& waiting) {
        if (waiting.registered != registered.toString())
            return false;
        // One whose name has gone hears nothing either way.
        waiting.bus.send(admission == TrayAdmission::tooMany
                             ? waiting.call.createErrorReply(QDBusError::LimitsExceeded, refusal)
                             : waiting.call.createReply());
        return true;
    });
}

void StatusNotifierWatcher::RegisterStatusNotifierHost(const QString&)
{
    Q_EMIT StatusNotifierHostRegistered();
}

} // namespace Pellmora

#include "moc_StatusNotifierWatcher.cpp"
