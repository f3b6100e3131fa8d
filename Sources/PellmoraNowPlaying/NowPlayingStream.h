#pragma once

#include <PellmoraFoundation/Tasks/RefreshLoop.h>
#include <PellmoraPlatform/Shelf/Media/Mpris.h>
#include <PellmoraPlatform/Shelf/Media/ShelfMediaArtwork.h>

#include <QDBusServiceWatcher>

namespace Pellmora {

/// Prints the state of whichever player is playing: at once, and again whenever a player has news. It never polls.
class NowPlayingStream final : public QObject {
    Q_OBJECT

public:
    /// `debounce` is the least time between two readings.
    NowPlayingStream(Clock& clock, Duration debounce);

private Q_SLOTS:
    void refresh() { m_loop.request(); }

private:
    Task<> read();
    Task<> readArtwork(QString address);
    void print();

    Clock& m_clock;
    Mpris::Player m_current;
    std::optional<ShelfMediaArtwork> m_artwork;
    QByteArray m_lastLine;
    QDBusServiceWatcher m_watcher;
    RefreshLoop m_loop;
    TaskHandle m_artworkReading;
    TaskScope m_tasks;
};

} // namespace Pellmora
