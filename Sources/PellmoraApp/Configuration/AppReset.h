#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

#include <QStringList>

namespace Pellmora {

class AppDocument;
class Defaults;
class ItemSpacing;
class LaunchAtLogin;
class LayoutModel;
class LoginItemControlling;
class SectionCommands;
class WidgetCommands;

/// Undoes everything that Pellmora has changed on this machine, before the user removes it.
class AppReset {
public:
    /// Everything that it undoes, and where Pellmora keeps its own files.
    struct Parts {
        AppDocument& document;
        LayoutModel& layout;
        SectionCommands& sectionCommands;
        ItemSpacing& spacing;
        LoginItemControlling& loginItem;
        LaunchAtLogin& launchAtLogin;
        WidgetCommands& widgets;
        QString supportFolder;
        Defaults& defaults;
    };

    explicit AppReset(Parts parts);

    /// Undoes the changes outside Pellmora's own files, and marks those files for removal at exit.
    /// Every step is tried; the result has one sentence for each that failed.
    Task<QStringList> removeAllChanges();

    /// The last step of quitting. Does nothing unless `removeAllChanges` has run.
    void removeOwnedDataOnExit(const QString& crashReportFolder);

private:
    Parts m_parts;
    bool m_removesOwnedDataOnExit = false;
};

} // namespace Pellmora
