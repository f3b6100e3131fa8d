#pragma once

#include <PellmoraCore/Shelf/Lyrics/ShelfLyrics.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaSnapshot.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QObject>

namespace Pellmora {

class Clock;

/// Keeps the synchronised lyrics of the track that plays: one lookup per track, asked again on the source's delays
/// while the source can't answer yet, and never the lyrics of one track shown for the next.
class ShelfLyricsSync final : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        Hook<bool()> isRunning;
        Hook<bool()> lyricsEnabled;
        Hook<std::optional<ShelfMediaTrack>()> track;
        /// Looks lyrics up from the player's source.
        Hook<Task<ShelfLyricsLookup>(ShelfLyricsTrack track, ShelfLyricsPlayer player, QDateTime now)> lookup;
        Hook<void()> presentationChanged;
    };

    ShelfLyricsSync(Clock& clock, Hooks hooks);

    /// The lyrics of the current track, once found.
    [[nodiscard]] const std::optional<ShelfLyrics>& lyrics() const { return m_lyrics; }
    /// The strip under the notch shows while lyrics are on, found and their track plays.
    [[nodiscard]] bool showsStrip() const;
    /// The line sung at `time`.
    [[nodiscard]] std::optional<ShelfLyrics::Line> line(const QDateTime& time) const;

    /// Follows the track and the preferences: looks up a new track's lyrics, and drops them when there is nothing to
    /// look up.
    void sync();
    /// Ends the lookup and forgets the lyrics, as when the shelf stops.
    void stop();

    /// Identifies a track for its lyrics: two tracks with the same key share them. None when there's nothing to look
    /// up.
    [[nodiscard]] static std::optional<QString> trackKey(const ShelfMediaTrack& track);

Q_SIGNALS:
    void changed();

private:
    Task<> load(ShelfLyricsTrack track, ShelfLyricsPlayer player, QString key);
    void setLyrics(std::optional<ShelfLyrics> lyrics);

    Clock& m_clock;
    Hooks m_hooks;
    std::optional<QString> m_trackKey;
    std::optional<ShelfLyrics> m_lyrics;
    TaskHandle m_lookup;
    TaskScope m_tasks;
};

} // namespace Pellmora
