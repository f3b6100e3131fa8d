/*
 * Keeps one snapshot of what is playing and tells the owner when it changes. `beginObserving()`
 * ends the previous observation, then either polls the chosen player over the session bus or
 * starts the adapter's stream. Both routes end in `publish()`, which stores the snapshot and calls
 * the hook directly, so the owner may call back into the service in the middle of a method. For
 * that reason state such as `m_started` is settled before anything is published.
 */
#include <PellmoraPlatform/Shelf/Media/ShelfMediaService.h>

#include <PellmoraDesktop/Session/Permissions.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Shelf/Media/Mpris.h>

namespace Pellmora {
namespace {

using namespace ShelfMediaStatus;

constexpr auto pollInterval = 2s;
constexpr int mostArtworkAttempts = 3;

// Tells whether two readings show the same track, which decides if the cover in `m_cover` still
// fits.
QStringList identityOf(const ShelfMediaTrack& track)
{
    return {track.bundleIdentifier, track.title.value_or(QString()), track.artist.value_or(QString()),
            track.album.value_or(QString())};
}

} // namespace

ShelfMediaService::ShelfMediaService(Parts parts, ShelfMediaProvider provider, OnChange onChange)
    : m_paths(std::move(parts.adapter))
    , m_clock(parts.clock)
    , m_permissions(parts.permissions)
    , m_onChange(std::move(onChange))
    , m_snapshot{provider}
{
}

void ShelfMediaService::configure(ShelfMediaProvider provider)
{
    if (provider == m_snapshot.provider)
        return;
    // While stopped, the new provider is only recorded in the snapshot, where `start()` finds it.
    if (m_started)
        beginObserving(provider);
    else
        publish({provider, Stopped{}});
}

void ShelfMediaService::start()
{
    // A second call while started changes nothing; after `fail()` has cleared the flag, a call
    // begins anew.
    if (!std::exchange(m_started, true))
        beginObserving(m_snapshot.provider);
}

void ShelfMediaService::stop()
{
    m_started = false;
    endObserving();
    publishStatus(Stopped{});
}

void ShelfMediaService::beginObserving(ShelfMediaProvider provider)
{
    endObserving();
    publish({provider, Starting{}});
    if (!m_started || provider != m_snapshot.provider) // The owner has changed its mind on hearing of it.
        return;

    if (const auto player = ShelfMediaPlayer::of(provider))
        m_polling = m_tasks.start(pollRegularly(*player));
    else
        startStream();
}

void ShelfMediaService::endObserving()
{
    m_stream.stop();
    m_commandExecutor.stop();
    m_polling.cancel();
    m_cover = {};
}

void ShelfMediaService::startStream()
{
    if (!m_paths.isAvailable())
        return publishStatus(AdapterUnavailable{});

    // An invalid frame leaves the stream running, so the next good frame replaces the failure. An
    // exit goes through `fail()` and ends the observation.
    const ShelfMediaAdapterProcess::Callbacks callbacks{
        .onFrame = [this](const ShelfMediaAdapterFrame& frame) { publishTrack(frame.track); },
        .onInvalidFrame = [this] { publishStatus(Failed{{ShelfMediaFailure::Kind::invalidAdapterData}}); },
        .onExit = [this](int exitCode) { fail({ShelfMediaFailure::Kind::adapterExited, exitCode}); },
    };
    if (!m_stream.start(m_paths, callbacks))
        fail({ShelfMediaFailure::Kind::adapterLaunchFailed});
}

void ShelfMediaService::fail(ShelfMediaFailure failure)
{
    // Cleared before publishing, so that the owner can call `start()` from inside the hook.
    m_started = false;
    publishStatus(Failed{failure});
}

Task<> ShelfMediaService::pollRegularly(ShelfMediaPlayer player)
{
    while (!ThisTask::isCancelled()) {
        co_await poll(player);
        co_await m_clock.nextTick(pollInterval);
    }
}

Task<> ShelfMediaService::poll(ShelfMediaPlayer player)
{
    // Asked at every poll, so a permission granted or withdrawn meanwhile takes effect at the next
    // one.
    if (!m_permissions.isGranted(Permission::automation))
        co_return publishStatus(AutomationDenied{player});

    std::optional<Mpris::Player> reading = Mpris::find(co_await Mpris::players(), player);
    // A player that is on the bus but silent is unavailable; one that isn't there at all isn't
    // running.
    if (!reading || !reading->hasAnswered)
        co_return reading ? publishStatus(ProviderUnavailable{player}) : publishStatus(PlayerNotRunning{player});
    if (!reading->track) {
        m_cover = {};
        co_return publishTrack(std::nullopt);
    }

    // A paused track has no timestamp, so that it is published once and not at every poll.
    if (reading->track->isPlaying == true)
        reading->track->stamp(m_clock.wallTime());
    publishTrack(co_await trackWithArtwork(*reading->track, reading->artworkAddress));
}

Task<ShelfMediaTrack> ShelfMediaService::trackWithArtwork(ShelfMediaTrack track, QString artworkAddress)
{
    // Another track brings a fresh count of attempts as well as dropping the old cover.
    if (m_cover.identity != identityOf(track))
        m_cover = {identityOf(track)};
    // Each poll makes at most one attempt. If the first three find nothing, the fourth and later
    // polls publish the track without a cover and don't look again.
    if (!m_cover.artwork && m_cover.attempts < mostArtworkAttempts) {
        ++m_cover.attempts;
        auto artwork = co_await ShelfMediaArtwork::read(&m_clock, artworkAddress);
        // `endObserving()` may have reset `m_cover` during the read, and a cancelled poll must not
        // put its old cover back.
        ThisTask::throwIfCancelled();
        m_cover.artwork = std::move(artwork);
    }
    if (m_cover.artwork)
        m_cover.artwork->attachTo(track);
    co_return track;
}

void ShelfMediaService::publishTrack(std::optional<ShelfMediaTrack> track)
{
    if (track)
        publishStatus(Active{std::move(*track)});
    else
        publishStatus(NoTrack{});
}

void ShelfMediaService::publishStatus(Status status)
{
    publish({m_snapshot.provider, std::move(status)});
}

void ShelfMediaService::publish(ShelfMediaSnapshot snapshot)
{
    // An unchanged snapshot is dropped here, so polling a paused track doesn't call the owner
    // every two seconds.
    if (snapshot == m_snapshot)
        return;
    // Stored first, so that `snapshot()` is already current inside the hook. The hook is given the
    // local copy, which a nested `publish()` can't change under it.
    m_snapshot = snapshot;
    m_onChange(snapshot);
}

} // namespace Pellmora
