#pragma once

#include <QString>

#include <optional>

namespace Pellmora {

class AppModel;

/// Decides which operation may touch the menu bar now. Nothing is refused silently: each question is answered with the
/// translated sentence of the first rule that applies, or with nothing when the operation is admitted.
class Admission {
public:
    using Refusal = std::optional<QString>;

    explicit Admission(AppModel& model);

    [[nodiscard]] Refusal compatibilityRefusal() const;

    /// The refusals of a single move that waiting does not clear.
    [[nodiscard]] Refusal lastingRelocationRefusal() const;

    /// The refusals of a single move that pass when the running operation ends.
    [[nodiscard]] Refusal passingRelocationRefusal() const;
    [[nodiscard]] Refusal relocationUnavailableReason() const;
    [[nodiscard]] Refusal arrangementUnavailableReason() const;
    [[nodiscard]] Refusal sectionRefusal() const;
    [[nodiscard]] Refusal revealBlockedReason() const;
    [[nodiscard]] Refusal gestureUnavailableReason() const;

    /// A layout operation, a section command or the move check is running.
    [[nodiscard]] bool operationRunning() const;

    /// For when the event loop will never run again: whatever is running stops counting, so that edits can be saved.
    void abandonOperations() { m_operationsAbandoned = true; }

    /// None is running, and the move check has nothing to put back.
    [[nodiscard]] bool operationsIdle() const;

    /// The pause switch in force. The preview has one of its own, which touches nothing.
    [[nodiscard]] bool paused() const;
    void setPaused(bool paused);
    [[nodiscard]] bool actualPaused() const { return m_actualPaused; }
    void setActualPaused(bool paused);

private:
    [[nodiscard]] bool paletteItemsAreMissing() const;
    void pauseOperations(bool paused);

    AppModel& m_model;
    bool m_actualPaused = false;
    bool m_previewPaused = false;
    bool m_operationsAbandoned = false;
};

} // namespace Pellmora
