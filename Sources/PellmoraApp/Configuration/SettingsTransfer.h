#pragma once

#include <QString>

namespace Pellmora {

class AppModel;
struct SettingsArchive;

/// Exports all settings to an archive file and imports them from one. The hub's messages tell how it went.
class SettingsTransfer {
public:
    explicit SettingsTransfer(AppModel& model);

    void exportSettings(const QString& path);

    /// A trigger with a script that the user has not seen here before comes in switched off.
    bool importSettings(const QString& path);

private:
    bool takeIn(SettingsArchive archive);
    bool fail(const QString& sentence);

    AppModel& m_model;
};

} // namespace Pellmora
