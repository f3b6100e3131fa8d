#pragma once

#include <PellmoraApp/Shell/GuardedQuit.h>

namespace Pellmora {

class Admission;
class AppWindows;
class InterfacePreview;
class LayoutModel;
class MovementModel;
class SectionModel;

/// Settles the central model's operations before a quit, and asks about what is left in alerts.
class ExitQuestions final : public ExitParticipants {
public:
    /// What it settles and asks about.
    struct Parts {
        LayoutModel& layout;
        MovementModel& movement;
        SectionModel& sections;
        const Admission& admission;
        InterfacePreview& preview;
        AppWindows& windows;
    };

    explicit ExitQuestions(Parts parts);

    Task<bool> settle() override;
    [[nodiscard]] bool isBusy() const override;
    [[nodiscard]] bool isUnsettled(ExitCondition condition) const override;
    Task<RecoveryExitChoice> ask(ExitCondition condition) override;
    void recover(ExitCondition condition) override;

private:
    Parts m_parts;
};

} // namespace Pellmora
