/*
 * Answers a quit request by repeating passes until nothing is busy and every exit condition is
 * either settled or accepted, then emits granted; one answer other than quitting anyway emits
 * refused. Each pass settles the participants and then asks about the conditions still open. A
 * single task handle holds the request in progress, which the unattended path cancels and
 * replaces.
 */
#include <PellmoraApp/Shell/GuardedQuit.h>

namespace Pellmora {
namespace {

constexpr std::array exitConditions{ExitCondition::sections, ExitCondition::inputRelease, ExitCondition::fixture};

} // namespace

GuardedQuit::GuardedQuit(ExitParticipants& participants)
    : m_participants(participants)
{
}

void GuardedQuit::request()
{
    if (!m_terminationTask.isRunning())
        m_terminationTask = m_tasks.start(run({}));
}

void GuardedQuit::requestUnattended()
{
    // The first unattended request carries on; a second one would only cancel it.
    if (std::exchange(m_isUnattended, true))
        return;
    m_terminationTask.cancel();
    m_terminationTask = m_tasks.start(runUnattendedAfter(std::move(m_terminationTask)));
}

Task<> GuardedQuit::runUnattendedAfter(TaskHandle earlier)
{
    // Two runs must not overlap, so this waits until the cancelled one has ended.
    co_await earlier.finished();
    co_await run({exitConditions.begin(), exitConditions.end()});
}

Task<> GuardedQuit::run(std::set<ExitCondition> accepted)
{
    Pass result = Pass::again;
    while (result == Pass::again)
        result = co_await pass(&accepted);

    if (result == Pass::settled)
        Q_EMIT granted();
    else
        Q_EMIT refused();
}

Task<GuardedQuit::Pass> GuardedQuit::pass(std::set<ExitCondition>* accepted)
{
    const bool isShown = co_await m_participants.settle();
    const auto isOpen = [&](ExitCondition condition) {
        // Sections also count as open when settle() gave false, whatever isUnsettled says.
        const bool showingFailed = condition == ExitCondition::sections && !isShown;
        return !accepted->contains(condition) && (showingFailed || m_participants.isUnsettled(condition));
    };

    for (const ExitCondition condition : exitConditions) {
        if (!isOpen(condition))
            continue;
        if (!co_await mayQuitDespite(condition))
            co_return Pass::refused;
        // The set belongs to run() and outlasts this pass, so an accepted condition is not asked
        // about again.
        accepted->insert(condition);
    }

    // Operations go on while a question is open.
    co_return m_participants.isBusy() || std::ranges::any_of(exitConditions, isOpen) ? Pass::again : Pass::settled;
}

Task<bool> GuardedQuit::mayQuitDespite(ExitCondition condition)
{
    const RecoveryExitChoice choice = co_await m_participants.ask(condition);
    if (choice == RecoveryExitChoice::recover) {
        // Recovery starts only once no operation is left.
        while (m_participants.isBusy())
            co_await m_participants.settle();
        m_participants.recover(condition);
    }
    co_return choice == RecoveryExitChoice::quitAnyway;
}

} // namespace Pellmora

#include "moc_GuardedQuit.cpp"
