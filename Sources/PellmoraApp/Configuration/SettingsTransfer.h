#pragma once

#include <QString>

namespace Pellmora {

class AppDocument;
class CustomIcon;
struct SettingsArchive;

/// Exports all settings to an archive file and imports them from one. The hub's messages tell how it went.
class SettingsTransfer {
public:
    /// The configuration that it writes and replaces, and the custom icon that goes with it.
    struct Parts {
        AppDocument& document;
        CustomIcon& customIcon;
    };

    explicit SettingsTransfer(Parts parts);

    void exportSettings(const QString& path);

    /// A trigger with a script that the user has not seen here before comes in switched off.
    bool importSettings(const QString& path);

private:
    bool takeIn(SettingsArchive archive);
    bool fail(const QString& sentence);

    Parts m_parts;
};

} // namespace Pellmora
