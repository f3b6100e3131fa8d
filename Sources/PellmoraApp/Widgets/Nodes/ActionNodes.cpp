/*
 * Carries out one effect on the computer for an arriving message, then shows the problem or sends
 * the payload on through conclude(). OpenNode, HotKeyNode and ShelfNoticeNode finish inside
 * receive() and hand on the message's hops, while ActionNode and ScriptNode wait in a tracked
 * task, so what they send counts from zero again. ScriptNode sends the script's output instead of
 * the payload it got, and keeps a running flag and a queue of one place.
 */
#include <PellmoraApp/Widgets/Nodes/ActionNodes.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/TextLines.h>
#include <PellmoraPlatform/Widgets/WidgetActing.h>

namespace Pellmora {

namespace {

std::optional<QString> problemOf(const WidgetActing::Answer& answer)
{
    return answer.transform(WidgetModel::describe);
}

std::optional<QString> problemOf(const ScriptOutcome& outcome)
{
    if (outcome.failure)
        return L10n::translate(*outcome.failure);
    if (outcome.timedOut)
        return L10n::translate(u"脚本 10 秒内没有跑完，已结束。"_s);
    // An absent status differs from 0, so it counts as a failure and shows as a question mark
    // below.
    if (outcome.status == 0)
        return std::nullopt;

    const QString status = outcome.status ? QString::number(*outcome.status) : u"?"_s;
    // Blank lines are skipped, so the sentence quotes the first line of the error output that says
    // something.
    const QStringList complaints = Text::lines(outcome.errorOutput, Qt::SkipEmptyParts);
    return complaints.isEmpty() ? L10n::format(u"脚本以 %@ 退出。"_s, status)
                                : L10n::format(u"脚本以 %@ 退出：%@"_s, status, complaints.first());
}

/// A script that succeeds in silence says yes.
QString resultOf(QString output)
{
    // Only line ends are cut: "42\r\n" becomes "42", and output of nothing but line ends becomes
    // YES.
    while (output.endsWith(u'\n') || output.endsWith(u'\r'))
        output.chop(1);
    return output.isEmpty() ? u"YES"_s : output;
}

} // namespace

void ActionNode::receive(const WidgetMessage& message)
{
    track(act(message.payload));
}

// Takes its own copy of the payload, because a message holds only references and the task may
// outlast receive().
Task<> ActionNode::act(WidgetPayload payload)
{
    ThisTask::throwIfCancelled();
    WidgetActing& actions = services().actions;
    auto action = type() == WidgetNodeType::music ? actions.music(settings<MusicSettings>()) : actions.perform(type());
    conclude(problemOf(co_await std::move(action)), payload);
}

void OpenNode::receive(const WidgetMessage& message)
{
    // A payload without text gives an empty target here, which is still handed to open().
    const QString target = message.socket == WidgetSocketName::openPassed
                               ? message.payload.text().value_or(QString())
                               : filled(settings<TargetSettings>().target, message.payload);
    conclude(problemOf(services().actions.open(target, type() == WidgetNodeType::openURL)), message.payload,
             message.hops);
}

void HotKeyNode::receive(const WidgetMessage& message)
{
    if (const auto& shortcut = settings<HotKeySettings>().shortcut)
        conclude(problemOf(services().actions.press(*shortcut)), message.payload, message.hops);
    else
        report(u"还没有录快捷键。"_s);
}

void ShelfNoticeNode::receive(const WidgetMessage& message)
{
    const auto& look = settings<ShelfNoticeSettings>();
    const QString text = message.socket == WidgetSocketName::text ? message.payload.text().value_or(QString())
                                                                  : filled(look.text, message.payload);
    if (const auto notice = ShelfNotice::make(text, look.symbol, look.duration))
        conclude(model().postShelfNotice(*notice), message.payload, message.hops);
    else
        report(u"消息是空的，没有发送。"_s);
}

void ScriptNode::receive(const WidgetMessage& message)
{
    runOrQueue(message.payload);
}

void ScriptNode::runOrQueue(const WidgetPayload& payload)
{
    // Sets the flag and learns its old value in one step. If B and C arrive while A runs, C
    // overwrites B and runs next.
    if (std::exchange(m_running, true)) {
        m_queued = payload;
        return;
    }
    const auto& [language, script] = settings<ScriptSettings>();
    const auto input = payload.text();
    // The payload's text reaches the script twice, in the filled pattern and as its single
    // argument; without text there is no argument.
    track(run(filled(script, payload), language, input ? QStringList{*input} : QStringList()));
}

Task<> ScriptNode::run(QString script, ScriptSettings::Language language, QStringList arguments)
{
    ThisTask::throwIfCancelled();
    const ScriptOutcome outcome = co_await model().runScript(script, language, arguments);
    // Must be cleared before runOrQueue() below, which would otherwise just queue the waiting
    // payload again with no run left to fetch it.
    m_running = false;
    conclude(problemOf(outcome), {resultOf(outcome.output)});
    // A node that was ended meanwhile stops here and does not start the waiting payload.
    ThisTask::throwIfCancelled();
    if (const auto waiting = std::exchange(m_queued, std::nullopt))
        runOrQueue(*waiting);
}

} // namespace Pellmora
