#pragma once

#include <PellmoraFoundation/Enumeration.h>

#include <QUrl>

namespace Pellmora {

/// Opens what the shelf points to outside itself: the calendar application, a meeting's link, and the page where a
/// permission is granted.
class ShelfOpener {
public:
    enum class Result { opened, notFound, failed };
    /// What a permission is about.
    enum class PrivacyPane { automation, calendars, locationServices, bluetooth, listenEvent };

    virtual ~ShelfOpener() = default;

    virtual Result openCalendarApp() = 0;
    /// False when the desktop could not open it.
    virtual bool openMeeting(const QUrl& link) = 0;
    virtual void openPrivacy(PrivacyPane pane) = 0;
};

constexpr auto rawValues(ShelfOpener::PrivacyPane)
{
    return RawValues{"automation", "calendars", "locationServices", "bluetooth", "listenEvent"};
}

/// Opens nothing, and says that it found nothing to open.
class InertShelfOpener final : public ShelfOpener {
public:
    Result openCalendarApp() override { return Result::notFound; }
    bool openMeeting(const QUrl&) override { return false; }
    void openPrivacy(PrivacyPane) override {}
};

} // namespace Pellmora
