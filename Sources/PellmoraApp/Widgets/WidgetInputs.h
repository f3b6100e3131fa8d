#pragma once

#include <PellmoraPlatform/Widgets/WidgetInputReading.h>
#include <PellmoraShelf/ShelfServices.h>

#include <memory>

namespace Pellmora {

class Clock;
class PowerSourceMonitor;

/// The real battery, calendars and players. The battery is read while watched; music and calendars come from the
/// services that the shelf shares, so that widgets start no follower or reader of their own.
class WidgetInputs final : public WidgetInputReading {
public:
    WidgetInputs(Clock& clock, ShelfServices& services);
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
    Clock& m_clock;
    ShelfServices& m_services;
    std::unique_ptr<PowerSourceMonitor> m_power;
    ShelfServices::Watch m_calendarWatch;
    ShelfServices::Watch m_musicWatch;
};

} // namespace Pellmora
