#pragma once

#include <PellmoraDesktop/Applications/InstalledApplications.h>

#include <QDateTime>

namespace Pellmora {

/// The desktop entries in the XDG data folders. They are read when first asked for, and again once a folder has
/// changed.
class DesktopEntries final : public InstalledApplications {
public:
    [[nodiscard]] QList<InstalledApplication> all() const override;

private:
    mutable QList<InstalledApplication> m_applications;
    mutable QList<QDateTime> m_folderDates;
};

} // namespace Pellmora
