#pragma once

#include <PellmoraPlatform/Widgets/WidgetInputReading.h>

#include <memory>

namespace Pellmora {

class Clock;
class Permissions;
class PowerSourceMonitor;
class ShelfCalendarService;
class ShelfMediaService;

/// The real battery, calendars and players. Each service is made when it is first needed, and runs only while watched.
class WidgetInputs final : public WidgetInputReading {
public:
    WidgetInputs(Clock& clock, const Permissions& permissions);
    ~WidgetInputs() override;

    [[nodiscard]] std::optional<TriggerFacts::Battery> battery() override;
    [[nodiscard]] ShelfCalendarSnapshot calendar() override;
    [[nodiscard]] ShelfCalendarAuthorization calendarAuthorization() override;
    [[nodiscard]] ShelfMediaSnapshot media() override;

    void watchBattery(bool on) override;
    void watchCalendar(bool on, const QStringList& calendarIdentifiers) override;
    void watchMedia(bool on, ShelfMediaProvider provider) override;
    void requestCalendarAccess() override;

private:
    [[nodiscard]] ShelfCalendarService& calendars();

    Clock& m_clock;
    const Permissions& m_permissions;
    std::unique_ptr<PowerSourceMonitor> m_power;
    std::unique_ptr<ShelfCalendarService> m_calendars;
    std::unique_ptr<ShelfMediaService> m_player;
};

} // namespace Pellmora
