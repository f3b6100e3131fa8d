#pragma once

#include <PellmoraCore/Sections/SectionDriving.h>
#include <PellmoraCore/Sections/SectionResult.h>
#include <PellmoraFoundation/Clock.h>

namespace Pellmora {

/// Runs section commands, one at a time, and confirms each by reading the boundaries back. A command that fails, is
/// cancelled or can't be confirmed ends by showing every section, so nothing stays hidden in a state that is in doubt.
/// No operation throws: every failure is an outcome.
class SectionCoordinator {
public:
    static constexpr int maximumReads = 50;
    static constexpr auto readInterval = 20ms;

    SectionCoordinator(SectionDriving& driver, Clock& clock, double shortLength, double concealedLength);

    /// While `paused`, only `showAll` is carried out.
    Task<SectionResult> run(SectionCommand command, bool paused);
    /// Creates the boundaries, which leaves every section shown.
    Task<SectionResult> prepareBoundaries();
    /// Takes the state from the boundaries, unless a command overtakes the reading.
    Task<SectionResult> resynchronize();
    /// Stops the running operation. It has no effect on a later one.
    void cancel();

private:
    enum class Interruptible { no, yes };

    [[nodiscard]] auto beginOperation();
    Task<SectionOutcome> change(SectionVisibility target);
    Task<bool> apply(SectionVisibility target);
    Task<bool> showEverything();
    Task<bool> release();
    Task<bool> confirm(SectionVisibility expected, Interruptible interruptible);
    Task<SectionResult> observe();

    [[nodiscard]] bool isCancelled() const;
    void throwIfCancelled() const;
    [[nodiscard]] SectionOutcome outcomeOf(const std::exception& error) const;
    [[nodiscard]] SectionResult result(SectionOutcome::Kind kind) const { return {{kind}, m_visibility}; }

    SectionDriving& m_driver;
    Clock& m_clock;
    double m_shortLength;
    double m_concealedLength;

    bool m_running = false;
    bool m_cancellationRequested = false;
    std::int64_t m_commandEpoch = 0;
    std::optional<SectionVisibility> m_visibility;
};

} // namespace Pellmora
