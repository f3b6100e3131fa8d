/*
 * Turns news from media players on D-Bus into lines on standard output. A signal asks the refresh
 * loop for a reading, which stores the current player and prints it. A changed cover address
 * starts a second task, which prints again once the cover has been read.
 */
#include <PellmoraNowPlaying/NowPlayingStream.h>

#include <PellmoraCore/Shelf/Media/ShelfMediaAdapterParser.h>

#include <QDBusConnection>

#include <cstdio>

namespace Pellmora {

NowPlayingStream::NowPlayingStream(Clock& clock, Duration debounce)
    : m_clock(clock)
    , m_watcher(Mpris::namespaceName + u'*', QDBusConnection::sessionBus())
    , m_loop(clock, debounce, [this] { return read(); })
{
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &NowPlayingStream::refresh);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The empty service name matches any sender, so players that appear later are heard without
    // another subscription.
    bus.connect({}, Mpris::objectPath, u"org.freedesktop.DBus.Properties"_s, u"PropertiesChanged"_s, this,
                SLOT(refresh()));
    bus.connect({}, Mpris::objectPath, Mpris::playerInterface, u"Seeked"_s, this, SLOT(refresh()));
    refresh();
}

Task<> NowPlayingStream::read()
{
    // A player that hangs delays the answer, but the others have given theirs at once.
    const QDateTime askedAt = m_clock.wallTime();
    Mpris::Player next = Mpris::nowPlaying(co_await Mpris::players(), m_current.busName).value_or(Mpris::Player());
    if (next.track && next.track->isPlaying == true)
        next.track->stamp(askedAt);

    // The title must not wait for a cover that is slow to come.
    if (next.artworkAddress != m_current.artworkAddress) {
        // The old cover goes at once, or the next print would attach it to the new track.
        m_artwork.reset();
        // Assigning to the handle also cancels the reading of the previous cover.
        m_artworkReading = m_tasks.start(readArtwork(next.artworkAddress));
    }
    m_current = std::move(next);
    print();
}

Task<> NowPlayingStream::readArtwork(QString address)
{
    auto artwork = co_await ShelfMediaArtwork::read(&m_clock, std::move(address));
    // Keeps a superseded reading from storing its cover over the newer state.
    ThisTask::throwIfCancelled();
    m_artwork = std::move(artwork);
    print();
}

void NowPlayingStream::print()
{
    ShelfMediaAdapterFrame frame{m_current.track};
    if (frame.track && m_artwork)
        m_artwork->attachTo(*frame.track);

    const QByteArray line = frame.line();
    // Stores the new line while comparing the old one, so news that changes nothing prints
    // nothing.
    if (std::exchange(m_lastLine, line) == line)
        return;
    std::fputs(line.constData(), stdout);
    // Output to a pipe is buffered, and without a flush the reader would get the line late.
    std::fflush(stdout);
}

} // namespace Pellmora

#include "moc_NowPlayingStream.cpp"
