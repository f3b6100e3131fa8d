/*
 * Keeps the keys registered with the backend in step with the user's bindings, and turns the
 * backend's ids back into actions. A change starts in `prepare`, which registers only combinations
 * not yet held. Then `commit` swaps the table of ids and releases what fell out of use, or
 * `rollback` releases what was added. `m_registrations` holds whatever the system has granted,
 * even keys it refused to release; `m_actions` covers only the ids in force, and the difference
 * between the two is what gets cleaned up.
 */
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyService.h>

#include <PellmoraCore/Hotkeys/ShortcutValidation.h>
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyError.h>

#include <limits>
#include <utility>

namespace Pellmora {

namespace {

/// Runs a step for one action and keeps the reason if it fails.
void notingFailure(std::map<HotkeyAction, QString>& failures, HotkeyAction action, const auto& step)
{
    try {
        step();
    } catch (const Error& error) {
        failures[action] = error.outcomeReason();
        throw;
    }
}

} // namespace

GlobalHotkeyService::GlobalHotkeyService(std::unique_ptr<GlobalHotkeyBackend> backend)
    : m_backend(std::move(backend))
{
    installDispatcher();
}

GlobalHotkeyTransaction GlobalHotkeyService::prepare(const HotkeyBindings& bindings)
{
    // Checked before the old errors are cleared, so a refused second call leaves the open change
    // and its reports untouched.
    if (m_pending)
        throw GlobalHotkeyError(GlobalHotkeyError::Kind::transactionInProgress);

    m_failures.clear();
    m_lastError.reset();

    Pending change{{QUuid::createUuid()}, bindings, {}};
    try {
        // All bindings are validated before the first registration, so an invalid one never
        // reaches the system.
        for (const auto& [action, shortcut] : bindings)
            notingFailure(m_failures, action, [&] { ShortcutValidation::validate(shortcut, action, bindings); });
        registerNew(change);
    } catch (const Error& error) {
        m_lastError = error.outcomeReason();
        throw;
    }
    // Stored only after success: a failed `prepare` has already undone itself and needs no
    // rollback.
    m_pending = std::move(change);
    return m_pending->transaction;
}

void GlobalHotkeyService::registerNew(Pending& change)
try {
    for (const auto& [action, shortcut] : change.bindings) {
        // A held combination keeps its id, even one left over from a refused release. Swapping the
        // shortcuts of two actions therefore registers nothing; `commit` only maps the two ids
        // anew.
        if (m_registrations.contains(Combination(shortcut)))
            continue;
        if (m_nextID == std::numeric_limits<ID>::max())
            throw GlobalHotkeyError(GlobalHotkeyError::Kind::identifierExhausted);

        // The id is used up even if registration fails, so no late event can carry the id of a
        // newer shortcut.
        const ID id = m_nextID++;
        notingFailure(m_failures, action, [&] { m_backend->registerShortcut(shortcut, id); });
        m_registrations.emplace(Combination(shortcut), id);
        change.created.insert(Combination(shortcut));
    }
} catch (const Error&) {
    // Only this change's own additions go; the bindings in force keep their keys.
    remove(change.created);
    throw;
}

void GlobalHotkeyService::commit(GlobalHotkeyTransaction transaction)
{
    // Throws on a wrong token before anything has changed.
    m_activeBindings = takePending(transaction).bindings;
    m_isActive = true;
    m_failures.clear();
    m_lastError.reset();

    m_actions.clear();
    for (const auto& [action, shortcut] : m_activeBindings) {
        m_actions.emplace(m_registrations.at(Combination(shortcut)), action);
        m_cleanupFailures.erase(Combination(shortcut));
    }
    // A kept id may now mean another action, so presses still on their way are dropped, not
    // reported under the new meaning.
    installDispatcher();
    remove(unusedCombinations());
}

void GlobalHotkeyService::rollback(GlobalHotkeyTransaction transaction)
{
    remove(takePending(transaction).created);
}

void GlobalHotkeyService::activate(const HotkeyBindings& bindings)
{
    commit(prepare(bindings));
}

void GlobalHotkeyService::invalidate()
{
    // No rollback is needed: once `m_actions` is empty, the keys of a pending change count as
    // unused and are released below.
    m_pending.reset();
    m_isActive = false;
    m_activeBindings.clear();
    m_actions.clear();
    m_failures.clear();
    m_dispatchGeneration.reset();
    m_backend->setCallbacks({});
    remove(unusedCombinations());
}

void GlobalHotkeyService::setDeliveryEnabled(bool enabled)
{
    m_deliveryEnabled = enabled;
    // Also needed on resuming, or presses queued during the pause would be delivered after it.
    installDispatcher();
}

std::map<HotkeyAction, GlobalHotkeyStatus> GlobalHotkeyService::activeStatuses() const
{
    std::map<HotkeyAction, GlobalHotkeyStatus> statuses;
    for (const HotkeyAction action : allCases<HotkeyAction>())
        statuses[action] = HotkeyState::NotConfigured{};
    for (const auto& [action, reason] : m_failures)
        statuses[action] = HotkeyState::Failed{reason};
    // Comes last to win over a failure: after a failed change, an action that still has its old
    // shortcut shows as registered.
    for (const auto& [action, shortcut] : m_activeBindings)
        statuses[action] = HotkeyState::Registered{shortcut};
    return statuses;
}

QStringList GlobalHotkeyService::cleanupErrors() const
{
    QStringList errors;
    for (const auto& [combination, reason] : m_cleanupFailures)
        errors.append(reason);
    errors.sort();
    if (m_handlerCleanupError)
        errors.append(*m_handlerCleanupError);
    return errors;
}

GlobalHotkeyService::Pending GlobalHotkeyService::takePending(GlobalHotkeyTransaction transaction)
{
    if (!m_pending || m_pending->transaction != transaction)
        throw GlobalHotkeyError(GlobalHotkeyError::Kind::invalidTransaction);
    return *std::exchange(m_pending, std::nullopt);
}

GlobalHotkeyService::Combinations GlobalHotkeyService::unusedCombinations() const
{
    Combinations unused;
    for (const auto& [combination, id] : m_registrations) {
        if (!m_actions.contains(id))
            unused.insert(combination);
    }
    return unused;
}

void GlobalHotkeyService::remove(const Combinations& combinations)
{
    for (const Combination& combination : combinations) {
        try {
            m_backend->unregister(m_registrations.at(combination));
            // Reached only if the system let go. A refused key stays listed, so the next `commit`
            // tries again.
            m_registrations.erase(combination);
            m_cleanupFailures.erase(combination);
        } catch (const Error& error) {
            m_cleanupFailures[combination] = error.outcomeReason();
        }
    }
    if (!m_registrations.empty())
        return;

    try {
        m_backend->finish();
        m_handlerCleanupError.reset();
    } catch (const Error& error) {
        m_handlerCleanupError = error.outcomeReason();
    }
}

void GlobalHotkeyService::installDispatcher()
{
    m_dispatchGeneration = std::make_shared<std::monostate>();
    const auto forwardingTo = [this](Hook<void(HotkeyAction)> Receiver::* call) {
        return [this, call, generation = std::weak_ptr(m_dispatchGeneration)](ID id) {
            if (!generation.expired())
                deliver(id, call);
        };
    };
    m_backend->setCallbacks(
        {.onPressed = forwardingTo(&Receiver::pressed), .onKeyDown = forwardingTo(&Receiver::keyDown)});
}

void GlobalHotkeyService::deliver(ID id, Hook<void(HotkeyAction)> Receiver::* call) const
{
    // The id is looked up on delivery, so one that has lost its action is ignored.
    if (const auto found = m_actions.find(id); m_deliveryEnabled && m_receiver && found != m_actions.end())
        ((*m_receiver).*call)(found->second);
}

} // namespace Pellmora
