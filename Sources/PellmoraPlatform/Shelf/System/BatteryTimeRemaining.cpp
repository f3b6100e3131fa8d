/*
 * Asks UPower for its display device's properties and turns the time to empty from seconds into
 * minutes.
 */
#include <PellmoraPlatform/Shelf/System/BatteryTimeRemaining.h>

#include <PellmoraDesktop/Bus/BusService.h>
#include <PellmoraFoundation/Literals.h>

#include <cmath>

namespace Pellmora::BatteryTimeRemaining {

std::optional<int> minutesOf(qint64 seconds)
{
    if (seconds <= 0)
        return std::nullopt;
    // Rounds to the nearest minute: 90 seconds give 2, and 29 give 0, which is still a value and
    // not none.
    return static_cast<int>(std::lround(static_cast<double>(seconds) / 60.0));
}

Task<std::optional<int>> read(QDBusConnection systemBus)
{
    const BusService service{std::move(systemBus), u"org.freedesktop.UPower"_s};
    const QVariantMap device = co_await service.properties(u"/org/freedesktop/UPower/devices/DisplayDevice"_s,
                                                           u"org.freedesktop.UPower.Device"_s);
    // An absent property reads as 0 here, which becomes none.
    co_return minutesOf(device.value(u"TimeToEmpty"_s).toLongLong());
}

} // namespace Pellmora::BatteryTimeRemaining
