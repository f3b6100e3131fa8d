#pragma once

#include <QList>
#include <QString>

namespace Pellmora {

class DiscoveryModel;
class MenuBarImageModel;

/// Something that keeps the layout editor from working fully.
struct LayoutAlert {
    enum class Kind { needsAccessibility, needsEventAccess, managerConflict, applicationsUnanswered, screenCaptureOff };

    Kind kind;
    QString message;

    /// All that hold now, the gravest first. Another manager alone is not worth a line on this page.
    [[nodiscard]] static QList<LayoutAlert> all(const DiscoveryModel& discovery, const MenuBarImageModel& images);

    [[nodiscard]] QString identifier() const;
    [[nodiscard]] bool isWarning() const { return kind <= Kind::managerConflict; }
    [[nodiscard]] bool isAboutPermission() const
    {
        return kind != Kind::managerConflict && kind != Kind::applicationsUnanswered;
    }
};

} // namespace Pellmora
