/*
 * Keeps a current snapshot of the calendars by running backend reads on a worker and handing each
 * accepted result to the change hook. The timer, the backend's change notice, a new selection and
 * a granted permission all go through `refresh`, which only raises a flag and starts the reading
 * loop if none runs. A read's result comes back after a suspension, so it is checked against the
 * generation and selection it began with before `publish` stores it.
 */
#include <PellmoraPlatform/Shelf/Calendar/ShelfCalendarService.h>

#include <PellmoraFoundation/Error.h>

namespace Pellmora {
namespace {

using Authorization = ShelfCalendarAuthorization;

constexpr auto refreshInterval = 60s;
constexpr std::chrono::seconds lookBack = 24h;
constexpr std::chrono::seconds lookAhead = 7 * 24h;

std::optional<ShelfCalendarFailure> failureUnder(Authorization authorization)
{
    switch (authorization) {
    case Authorization::notDetermined: return ShelfCalendarFailure::permissionRequired;
    case Authorization::authorized: return std::nullopt;
    case Authorization::denied: return ShelfCalendarFailure::accessDenied;
    case Authorization::restricted: return ShelfCalendarFailure::restricted;
    case Authorization::unavailable: return ShelfCalendarFailure::unavailable;
    }
    std::unreachable();
}

ShelfCalendarSnapshot withoutData(Authorization authorization)
{
    return {.authorization = authorization, .failure = failureUnder(authorization)};
}

ShelfCalendarSnapshot read(const ShelfCalendarBackend& backend, const QDateTime& now,
                           const ShelfCalendarSelection& selection)
{
    ShelfCalendarSnapshot snapshot = withoutData(backend.authorizationStatus());
    if (snapshot.failure)
        return snapshot;

    try {
        snapshot.calendars = backend.calendars();
        snapshot.events = backend.events(now.addSecs(-lookBack.count()), now.addSecs(lookAhead.count()), selection);
    } catch (const Error&) {
        // Access may have been withdrawn between the first check and the read, so the status is
        // asked again; `readFailed` is left for when it is still authorized.
        const Authorization authorization = backend.authorizationStatus();
        return {authorization, failureUnder(authorization).value_or(ShelfCalendarFailure::readFailed)};
    }
    // An event that ends exactly now is dropped, while one that began yesterday and still runs
    // stays.
    std::erase_if(snapshot.events, [&](const ShelfCalendarEvent& event) { return event.end <= now; });
    std::ranges::stable_sort(snapshot.events, {}, &ShelfCalendarEvent::start);
    snapshot.hasLoaded = true;
    return snapshot;
}

} // namespace

ShelfCalendarService::ShelfCalendarService(std::unique_ptr<ShelfCalendarBackend> backend, Clock& clock,
                                           OnChange onChange)
    : m_backend(std::move(backend))
    , m_clock(clock)
    , m_onChange(std::move(onChange))
{
}

void ShelfCalendarService::start(const QStringList& calendarIdentifiers)
{
    // This comes before the early return so that a second `start` still changes the selection. On
    // the first one `m_started` is still false, so the refresh inside it reads nothing.
    setSelectedCalendarIdentifiers(calendarIdentifiers);
    if (std::exchange(m_started, true))
        return;

    ++m_generation;
    m_backend->startObservingChanges([this] { refresh(); });
    m_timer = m_tasks.start(refreshRegularly());
}

void ShelfCalendarService::stop()
{
    if (!std::exchange(m_started, false))
        return;

    ++m_generation;
    m_readWanted = false;
    m_timer.cancel();
    m_backend->stopObservingChanges();
}

void ShelfCalendarService::refresh()
{
    m_readWanted = m_started;
    if (m_readWanted && !m_reading.isRunning())
        m_reading = m_tasks.start(readWhileWanted());
}

void ShelfCalendarService::requestAccess()
{
    m_tasks.start(askForAccess(m_generation));
}

void ShelfCalendarService::setSelectedCalendarIdentifiers(const QStringList& calendarIdentifiers)
{
    ShelfCalendarSelection selection;
    if (!calendarIdentifiers.isEmpty())
        selection.emplace(calendarIdentifiers.begin(), calendarIdentifiers.end());
    if (std::exchange(m_selection, selection) != selection)
        refresh();
}

Task<> ShelfCalendarService::refreshRegularly()
{
    ThisTask::throwIfCancelled();
    publish(withoutData(currentAuthorization()));
    while (true) {
        refresh();
        co_await m_clock.sleep(refreshInterval);
    }
}

Task<> ShelfCalendarService::readWhileWanted()
{
    // The flag is lowered before the read, so a `refresh` during the wait raises it again and
    // brings another round.
    while (std::exchange(m_readWanted, false)) {
        const quint64 generation = m_generation;
        const ShelfCalendarSelection selection = m_selection;
        ShelfCalendarSnapshot result = co_await m_reader.run([backend = m_backend.get(), now = m_clock.wallTime(),
                                                              selection] { return read(*backend, now, selection); });
        // If the selection changed during the read, that change has already asked for another
        // round, so dropping this result loses nothing. After `stop` the flag is down and the loop
        // ends.
        if (generation == m_generation && selection == m_selection)
            publish(std::move(result));
    }
}

Task<> ShelfCalendarService::askForAccess(quint64 generation)
{
    const Authorization answer = co_await m_backend->requestAccess();
    // An answer that arrives after the service was stopped or restarted is dropped.
    if (generation != m_generation)
        co_return;
    publish(withoutData(answer));
    if (answer == Authorization::authorized)
        refresh();
}

void ShelfCalendarService::publish(ShelfCalendarSnapshot snapshot)
{
    m_snapshot = std::move(snapshot);
    m_onChange(m_snapshot);
}

} // namespace Pellmora
