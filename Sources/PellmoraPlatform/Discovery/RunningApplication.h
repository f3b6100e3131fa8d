#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace Pellmora {

class RunningApplications;

/// One launch of another application, as the menu bar scan sees it.
struct RunningApplication {
    std::int32_t processID = 0;
    QString bundleIdentifier;
    QString name;
    QString launchToken;
    bool canHostStatusItem = true;

    /// Every running application but this one.
    [[nodiscard]] static QList<RunningApplication> current(const RunningApplications& applications);
    [[nodiscard]] static QList<RunningApplication> scannable(QList<RunningApplication> applications);

    bool operator==(const RunningApplication&) const = default;
};

} // namespace Pellmora
