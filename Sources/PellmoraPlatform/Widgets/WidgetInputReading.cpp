#include <PellmoraPlatform/Widgets/WidgetInputReading.h>

namespace Pellmora {

void NoWidgetInputs::watchCalendar(bool on, const QStringList& calendarIdentifiers)
{
    m_record.watchingCalendar = on ? std::optional(calendarIdentifiers) : std::nullopt;
}

void NoWidgetInputs::watchMedia(bool on, ShelfMediaProvider provider)
{
    m_record.watchingMedia = on ? std::optional(provider) : std::nullopt;
}

void NoWidgetInputs::requestCalendarAccess()
{
    ++m_record.accessRequests;
    staged.calendarAuthorization = ShelfCalendarAuthorization::authorized;
    Q_EMIT calendarChanged();
}

} // namespace Pellmora
