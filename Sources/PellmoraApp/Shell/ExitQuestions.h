#pragma once

#include <PellmoraApp/Shell/GuardedQuit.h>

namespace Pellmora {

class AppModel;
class AppWindows;

/// Settles the central model's operations before a quit, and asks about what is left in alerts.
class ExitQuestions final : public ExitParticipants {
public:
    ExitQuestions(AppModel& model, AppWindows& windows);

    Task<bool> settle() override;
    [[nodiscard]] bool isBusy() const override;
    [[nodiscard]] bool isUnsettled(ExitCondition condition) const override;
    Task<RecoveryExitChoice> ask(ExitCondition condition) override;
    void recover(ExitCondition condition) override;

private:
    AppModel& m_model;
    AppWindows& m_windows;
};

} // namespace Pellmora
