#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

#include <QStringList>

namespace Pellmora {

class AppModel;

/// Undoes everything that Pellmora has changed on this machine, before the user removes it.
class AppReset {
public:
    explicit AppReset(AppModel& model);

    /// Undoes the changes outside Pellmora's own files, and marks those files for removal at exit.
    /// Every step is tried; the result has one sentence for each that failed.
    Task<QStringList> removeAllChanges();

    /// The last step of quitting. Does nothing unless `removeAllChanges` has run.
    void removeOwnedDataOnExit(const QString& crashReportFolder);

private:
    AppModel& m_model;
    bool m_removesOwnedDataOnExit = false;
};

} // namespace Pellmora
