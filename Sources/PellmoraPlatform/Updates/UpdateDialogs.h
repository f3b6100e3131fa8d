#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

/// What the updater says to the user. Texts are translated already.
class UpdateDialogs {
public:
    virtual ~UpdateDialogs() = default;

    /// True if the user wants the update installed now.
    virtual Task<bool> offer(QString headline, QString detail) = 0;
    virtual Task<> tell(QString headline, QString detail) = 0;
};

/// Alerts that block neither the program nor its other windows.
class UpdateAlerts final : public UpdateDialogs {
public:
    Task<bool> offer(QString headline, QString detail) override;
    Task<> tell(QString headline, QString detail) override;
};

} // namespace Pellmora
