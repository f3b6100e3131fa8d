#pragma once

#include <PellmoraCore/Shelf/Calendar/ShelfCalendarSnapshot.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaSnapshot.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraPlatform/Shelf/Media/ShelfMediaAdapter.h>

#include <QObject>

#include <memory>

namespace Pellmora {

class Clock;
class Permissions;
class ShelfCalendarBackend;
class ShelfCalendarService;
class ShelfMediaService;

/// What the shelf's views and the widgets read alike: the music that plays and the user's calendars. Each service is
/// made when it is first read and runs while anyone watches it, so that however many readers there are, one player
/// follower and one calendar reader serve them all.
class ShelfServices final : public QObject {
    Q_OBJECT

public:
    struct Parts {
        Clock& clock;
        const Permissions& permissions;
        ShelfMediaAdapterPaths adapter;
        /// The store of the calendars, opened once, when they are first read.
        Hook<std::unique_ptr<ShelfCalendarBackend>()> openCalendars;
    };

    /// One reader's wish that a service keep running. The service stops when the last watch ends.
    class Watch {
    public:
        Watch() = default;
        explicit Watch(Hook<void()> end);
        Watch(Watch&& other) noexcept;
        Watch& operator=(Watch&& other) noexcept;
        ~Watch();

        [[nodiscard]] bool isWatching() const { return m_end.has_value(); }

    private:
        void end();

        std::optional<Hook<void()>> m_end;
    };

    explicit ShelfServices(Parts parts);
    ~ShelfServices() override;

    /// Stopped, with no track, until music is first watched.
    [[nodiscard]] ShelfMediaSnapshot music() const;
    /// Keeps music followed from the provider, which the latest watch decides.
    [[nodiscard]] Watch watchMusic(ShelfMediaProvider provider);

    [[nodiscard]] ShelfCalendarSnapshot calendar();
    [[nodiscard]] ShelfCalendarAuthorization calendarAuthorization();
    /// Keeps the calendars read. No identifiers means every calendar; the latest watch decides.
    [[nodiscard]] Watch watchCalendar(const QStringList& calendarIdentifiers);
    void requestCalendarAccess();
    /// Reads the calendars again now, while they are watched.
    void refreshCalendar();

Q_SIGNALS:
    void musicChanged();
    /// The calendars, or the access to them, may have changed.
    void calendarChanged();

private:
    [[nodiscard]] ShelfMediaService& player(ShelfMediaProvider provider);
    [[nodiscard]] ShelfCalendarService& calendars();
    void endMusicWatch();
    void endCalendarWatch();

    Parts m_parts;
    int m_musicWatches = 0;
    int m_calendarWatches = 0;
    std::unique_ptr<ShelfMediaService> m_player;
    std::unique_ptr<ShelfCalendarService> m_calendars;
};

} // namespace Pellmora
