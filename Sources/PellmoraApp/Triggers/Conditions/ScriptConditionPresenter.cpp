/*
 * Edits a script and its interval, and runs the script on request to show how the condition would
 * judge it. testRun() hands run() a copy of the script and the number of the current card. end()
 * counts that number up, so an outcome that arrives later is dropped. What is kept in m_outcome
 * becomes a verdict and a printout each time the card is described.
 */
#include <PellmoraApp/Triggers/Conditions/ScriptConditionPresenter.h>

#include <PellmoraApp/Triggers/TriggerModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Triggers/TriggerRules.h>
#include <PellmoraFoundation/Text.h>

namespace Pellmora {

namespace {

QString intervalTitle(std::chrono::seconds interval)
{
    // Whole minutes only: 30 stays 30 seconds and 300 becomes 5 minutes, but 90 would show as 1
    // minute.
    return interval < 1min ? L10n::format(u"%@ 秒"_s, interval.count()) : L10n::format(u"%@ 分钟"_s, interval / 1min);
}

ViewRecord describeInterval(qint64 seconds)
{
    return {{u"value"_s, seconds}, {u"title"_s, intervalTitle(std::chrono::seconds(seconds))}};
}

struct Verdict {
    QString kind;
    QString message;
};

Verdict verdict(const ScriptOutcome& outcome)
{
    // The order matters: the output is judged only when the script has run and was not stopped for
    // its time.
    if (outcome.failure)
        return {u"error"_s, L10n::format(u"没有运行：%@"_s, L10n::translate(*outcome.failure))};
    if (outcome.timedOut)
        return {u"warning"_s, L10n::translate(u"脚本运行超过 30 秒，已停止，条件不满足。"_s)};
    if (TriggerRules::scriptResult(outcome.output))
        return {u"success"_s, L10n::translate(u"脚本输出为真，条件会满足。"_s)};
    return {u"info"_s, L10n::translate(u"脚本输出不为真，条件不会满足。"_s)};
}

QString printed(const ScriptOutcome& outcome)
{
    QStringList streams{outcome.output, outcome.errorOutput};
    // Drops a stream that printed nothing, so that the join leaves no blank line for it.
    streams.removeAll(QString());
    return streams.join(u'\n');
}

} // namespace

ViewRecord ScriptConditionPresenter::describe() const
{
    const auto condition = value<ScriptCondition>();
    const auto [kind, message] = m_outcome.transform(verdict).value_or(Verdict{});
    return {
        {u"script"_s, condition.script},
        {u"interval"_s, condition.interval.value()},
        {u"intervals"_s, viewRecords(ScriptCondition::intervals, describeInterval)},
        {u"isRunning"_s, m_isRunning},
        {u"canRun"_s, !m_isRunning && !Text::trimmed(condition.script).isEmpty()},
        {u"verdictKind"_s, kind},
        {u"verdict"_s, message},
        {u"output"_s, m_outcome.transform(printed).value_or(QString())},
    };
}

void ScriptConditionPresenter::end()
{
    // The run itself is not cancelled, so the new number is what keeps its outcome from the next
    // card.
    ++m_card;
    m_isRunning = false;
    m_outcome.reset();
}

void ScriptConditionPresenter::testRun()
{
    m_isRunning = true;
    m_outcome.reset();
    m_tasks.start(run(value<ScriptCondition>().script, m_card));
    refresh();
}

Task<> ScriptConditionPresenter::run(QString script, int card)
{
    ScriptOutcome outcome = co_await parts().triggers.runScript(script);
    // Leaves before touching m_isRunning, which may by now belong to the run of a later card.
    if (card != m_card)
        co_return;
    m_outcome = std::move(outcome);
    m_isRunning = false;
    refresh();
}

} // namespace Pellmora

#include "moc_ScriptConditionPresenter.cpp"
