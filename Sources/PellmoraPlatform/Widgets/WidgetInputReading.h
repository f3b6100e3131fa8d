#pragma once

#include <PellmoraCore/Shelf/Calendar/ShelfCalendarSnapshot.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaSnapshot.h>
#include <PellmoraCore/Triggers/TriggerFacts.h>

#include <QObject>

namespace Pellmora {

/// The battery, the calendar and the music, as reading nodes see them. Every reading answers at once with what is
/// known; a source is kept current only while it is watched.
class WidgetInputReading : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] virtual std::optional<TriggerFacts::Battery> battery() = 0;
    [[nodiscard]] virtual ShelfCalendarSnapshot calendar() = 0;
    [[nodiscard]] virtual ShelfCalendarAuthorization calendarAuthorization() = 0;
    [[nodiscard]] virtual ShelfMediaSnapshot media() = 0;

    virtual void watchBattery(bool on) = 0;
    /// No identifiers means every calendar.
    virtual void watchCalendar(bool on, const QStringList& calendarIdentifiers) = 0;
    virtual void watchMedia(bool on, ShelfMediaProvider provider) = 0;
    virtual void requestCalendarAccess() = 0;

Q_SIGNALS:
    /// The calendar, or the access to it, may have changed.
    void calendarChanged();
};

/// The inputs of previews: they read whatever is staged.
class NoWidgetInputs final : public WidgetInputReading {
public:
    struct Staged {
        std::optional<TriggerFacts::Battery> battery;
        ShelfCalendarSnapshot calendar;
        ShelfCalendarAuthorization calendarAuthorization = ShelfCalendarAuthorization::notDetermined;
        ShelfMediaSnapshot media;
    };

    struct Record {
        bool watchingBattery = false;
        std::optional<QStringList> watchingCalendar;
        std::optional<ShelfMediaProvider> watchingMedia;
        int accessRequests = 0;
    };

    Staged staged;

    [[nodiscard]] const Record& record() const { return m_record; }

    [[nodiscard]] std::optional<TriggerFacts::Battery> battery() override { return staged.battery; }
    [[nodiscard]] ShelfCalendarSnapshot calendar() override { return staged.calendar; }
    [[nodiscard]] ShelfCalendarAuthorization calendarAuthorization() override { return staged.calendarAuthorization; }
    [[nodiscard]] ShelfMediaSnapshot media() override { return staged.media; }

    void watchBattery(bool on) override { m_record.watchingBattery = on; }
    void watchCalendar(bool on, const QStringList& calendarIdentifiers) override;
    void watchMedia(bool on, ShelfMediaProvider provider) override;
    void requestCalendarAccess() override;

private:
    Record m_record;
};

} // namespace Pellmora
