#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraPlatform/Shelf/Media/ShelfMediaAdapter.h>
#include <PellmoraPlatform/Shelf/Media/ShelfMediaArtwork.h>

namespace Pellmora {

class Clock;
class Permissions;

/// Follows what is playing: any player through the adapter's stream, or the chosen one by asking it every two seconds.
/// Owners learn everything from the snapshot, failures too.
class ShelfMediaService {
public:
    struct Parts {
        ShelfMediaAdapterPaths adapter;
        Clock& clock;
        const Permissions& permissions;
    };
    /// Called once for each change.
    using OnChange = Hook<void(const ShelfMediaSnapshot&)>;

    ShelfMediaService(Parts parts, ShelfMediaProvider provider, OnChange onChange);

    [[nodiscard]] const ShelfMediaSnapshot& snapshot() const { return m_snapshot; }

    void configure(ShelfMediaProvider provider);
    /// An adapter that has ended runs again only at the next call of this.
    void start();
    void stop();

private:
    using Status = ShelfMediaServiceStatus;

    /// The cover of the chosen player's track.
    struct Cover {
        QStringList identity{};
        std::optional<ShelfMediaArtwork> artwork{};
        int attempts = 0;
    };

    void beginObserving(ShelfMediaProvider provider);
    void endObserving();
    void startStream();
    void fail(ShelfMediaFailure failure);
    Task<> pollRegularly(ShelfMediaPlayer player);
    Task<> poll(ShelfMediaPlayer player);
    Task<ShelfMediaTrack> trackWithArtwork(ShelfMediaTrack track, QString artworkAddress);
    void publishTrack(std::optional<ShelfMediaTrack> track);
    void publishStatus(Status status);
    void publish(ShelfMediaSnapshot snapshot);

    const ShelfMediaAdapterPaths m_paths;
    Clock& m_clock;
    const Permissions& m_permissions;
    OnChange m_onChange;
    ShelfMediaSnapshot m_snapshot;
    bool m_started = false;
    Cover m_cover;
    ShelfMediaAdapterProcess m_stream;
    ShelfMediaCommandExecutor m_commandExecutor;
    TaskHandle m_polling;
    TaskScope m_tasks;
};

} // namespace Pellmora
