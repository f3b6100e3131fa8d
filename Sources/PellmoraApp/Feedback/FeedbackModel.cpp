/*
 * Holds the state of the feedback form and carries a submission from there to the service. send()
 * checks the form, packs a copy of it and starts deliver(), which ends in a delivery, a place in
 * the outbox or a sentence about the failure. A delivery also starts resendPending(), which works
 * through the outbox one entry at a time. Methods change m_state first and call announce() last,
 * so listeners hear once about a group of changes.
 */
#include <PellmoraApp/Feedback/FeedbackModel.h>

#include <PellmoraCore/Feedback/FeedbackRules.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraFoundation/Text.h>

#include <QLoggingCategory>
#include <QSysInfo>

namespace Pellmora {

namespace {

Q_LOGGING_CATEGORY(feedbackLog, "io.kestu.pellmora.feedback")

constexpr std::chrono::seconds crashReportLifetime = std::chrono::days(14);
const QString lastCrashReportSentKey = u"PellmoraLastCrashReportSent"_s;
const QString writeToUs = u"请直接写信到 %@。"_s;

QString describe(FeedbackRules::Problem problem)
{
    using enum FeedbackRules::Problem;
    switch (problem) {
    case emptyMessage: return L10n::translate(u"请先写下想说的话。"_s);
    case messageTooLong: return L10n::format(u"内容太长了，请控制在 %@ 字以内。"_s, FeedbackRules::messageLimit);
    case invalidEmail: return L10n::translate(u"回复邮箱看起来不对，请检查，或者留空。"_s);
    }
    std::unreachable();
}

/// The same submission may well get through later.
bool isTemporary(const Error& error)
{
    // The cast gives null for an error of another type, which therefore counts as lasting.
    const auto* answer = dynamic_cast<const PellmoraAPIError*>(&error);
    using enum PellmoraAPIError::Kind;
    return answer && (answer->kind() == unavailable || answer->kind() == rateLimited);
}

std::optional<QString> rejectionCode(const Error& error)
{
    const auto* answer = dynamic_cast<const PellmoraAPIError*>(&error);
    if (answer && answer->kind() == PellmoraAPIError::Kind::rejected)
        return answer->code();
    return std::nullopt;
}

} // namespace

FeedbackModel::FeedbackModel(Setup setup, Clock& clock, Defaults& defaults)
    : m_setup(std::move(setup))
    , m_clock(clock)
    , m_defaults(defaults)
{
}

void FeedbackModel::begin()
{
    // A running send keeps its phase here, while the outcome of an earlier one gives way to a
    // fresh form.
    if (m_state.phase != Phase::sending)
        m_state.phase = Phase::editing;
    offerCrashReport();
    try {
        m_state.queued = loadOutbox().pending.size();
        // The exchange clears the flag, so the notice appears once for a damaged file and not at
        // each opening.
        if (std::exchange(m_outboxWasDamaged, false))
            fail(L10n::translate(u"之前没送达的反馈读不懂，已另存一份，从现在重新开始排队。"_s));
    } catch (const Error& error) {
        m_state.queued = 0;
        fail(L10n::format(u"之前没送达的反馈读不出来：%@"_s, L10n::error(error)));
    }
    announce();
}

void FeedbackModel::setCategory(FeedbackCategory category)
{
    m_state.category = category;
    announce();
}

void FeedbackModel::setMessage(const QString& message)
{
    m_state.message = message;
    announce();
}

void FeedbackModel::setEmail(const QString& email)
{
    m_state.email = email;
    announce();
}

void FeedbackModel::setIncludesDiagnostics(bool includes)
{
    m_state.includesDiagnostics = includes;
    announce();
}

void FeedbackModel::setIncludesCrashLog(bool includes)
{
    m_state.includesCrashLog = includes;
    // Switching off and on again reuses the text already read, until another report is offered.
    if (includes && m_state.crashReport && !m_state.crashLog)
        loadCrashLog();
    announce();
}

QString FeedbackModel::diagnosticsText() const
{
    QStringList lines;
    for (const auto& [key, value] : m_setup.diagnostics())
        lines.append(key + ": "_L1 + value);
    return lines.join(u'\n');
}

bool FeedbackModel::canSend() const
{
    return m_state.phase != Phase::sending && !Text::trimmed(m_state.message).isEmpty();
}

void FeedbackModel::send()
{
    if (m_state.phase == Phase::sending)
        return;
    if (const auto sentence = refusal()) {
        fail(*sentence);
    } else {
        // Set before the task starts, so the phase that the task ends with isn't overwritten here.
        m_state.phase = Phase::sending;
        m_tasks.start(deliver(pack()));
    }
    announce();
}

void FeedbackModel::flushOutbox()
{
    // A second pass beside a running one would send the same entries twice.
    if (m_setup.api && !isFlushing())
        m_flush = m_tasks.start(resendPending());
}

void FeedbackModel::offerCrashReport()
{
    // The cut-off is the later of two dates: 14 days ago and the date of the last report sent. If
    // that report is 3 days old, the cut-off is 3 days ago; if it is 20 days old, the cut-off
    // stays at 14. Without a stored date the conversion gives an invalid one, which is ignored.
    QDateTime cutOff = m_clock.wallTime().addSecs(-crashReportLifetime.count());
    if (const QDateTime lastSent = m_defaults.value(lastCrashReportSentKey).toDateTime(); lastSent.isValid())
        cutOff = std::max(cutOff, lastSent);
    m_state.crashReport = CrashReports::latest(cutOff, m_setup.crashReportFolder);
    // Text and switch belonged to the report offered before. A parcel on its way has its own copy
    // of the text and isn't affected.
    m_state.crashLog.reset();
    m_state.includesCrashLog = false;
}

void FeedbackModel::loadCrashLog()
{
    try {
        m_state.crashLog = CrashReports::read(*m_state.crashReport);
    } catch (const Error& error) {
        // The switch goes back off, so the form doesn't claim to attach a log that it couldn't
        // read.
        m_state.includesCrashLog = false;
        fail(L10n::format(u"无法读取崩溃报告：%@"_s, L10n::error(error)));
    }
}

std::optional<QString> FeedbackModel::refusal() const
{
    // Mistakes in the form come first, since the user can correct those.
    if (const auto problem = FeedbackRules::problem(m_state.message, m_state.email))
        return describe(*problem);
    // deliver() dereferences the service without a check and relies on this one. The setup is
    // const, so the answer can't change later.
    if (!m_setup.api)
        return withSupportAddress(L10n::translate(u"这个版本没有连接 Pellmora 服务器。"_s), writeToUs);
    return std::nullopt;
}

FeedbackModel::Parcel FeedbackModel::pack() const
{
    Parcel parcel{.submission = {.category = m_state.category,
                                 .message = Text::trimmed(m_state.message),
                                 .appVersion = m_setup.appVersion,
                                 .osVersion = QSysInfo::prettyProductName()},
                  .crashDate = std::nullopt};
    if (const QString email = Text::trimmedOfSpaces(m_state.email); !email.isEmpty())
        parcel.submission.email = email;
    if (m_state.includesDiagnostics)
        parcel.submission.diagnostics = m_setup.diagnostics();
    // The text is set only while a report is offered, and offerCrashReport() clears it whenever it
    // picks a report, so the report can be dereferenced here.
    if (m_state.includesCrashLog && m_state.crashLog) {
        parcel.submission.crashLog = m_state.crashLog;
        parcel.crashDate = m_state.crashReport->date;
    }
    return parcel;
}

// The parcel is taken by value because it has to live in the coroutine across the wait, whatever
// happens to the form.
Task<> FeedbackModel::deliver(Parcel parcel)
{
    try {
        co_await m_setup.api->sendFeedback(parcel.submission);
        finished(parcel, Phase::sent);
        flushOutbox();
    } catch (const Error& error) {
        // Only an unavailable or rate-limited service leads to the queue. The other two branches
        // don't reach finished(), so the message stays in the form for another try.
        if (isTemporary(error))
            enqueue(parcel);
        else if (const auto code = rejectionCode(error))
            fail(withSupportAddress(L10n::format(u"服务器没有接受这条反馈（%@）。"_s, *code), writeToUs));
        else
            fail(withSupportAddress(L10n::format(u"没能发出：%@。"_s, L10n::error(error)),
                                    u"请稍后再试，或直接写信到 %@。"_s));
    }
    announce();
}

void FeedbackModel::enqueue(const Parcel& parcel)
{
    try {
        editOutbox(
            [&](FeedbackOutbox& outbox) { outbox.add(parcel.submission, QUuid::createUuid(), m_clock.wallTime()); });
        // Reached only once the outbox is saved. If that throws, the message stays in the form and
        // the crash report's date isn't recorded.
        finished(parcel, Phase::queued);
    } catch (const Error& error) {
        fail(
            withSupportAddress(L10n::format(u"没能发出，也没能存下来稍后再发：%@。"_s, L10n::error(error)), writeToUs));
    }
}

void FeedbackModel::finished(const Parcel& parcel, Phase phase)
{
    if (parcel.crashDate) {
        // The date is stored first because offerCrashReport() reads it back as its cut-off. A
        // queued report counts as sent too.
        m_defaults.set(lastCrashReportSentKey, *parcel.crashDate);
        offerCrashReport();
    }
    // The form stays editable during a send, and what was typed meanwhile has gone nowhere.
    if (Text::trimmed(m_state.message) == parcel.submission.message)
        m_state.message.clear();
    m_state.phase = phase;
}

Task<> FeedbackModel::resendPending()
{
    FeedbackOutbox waiting;
    try {
        waiting = loadOutbox();
    } catch (const Error& error) {
        qCCritical(feedbackLog, "待发反馈读不出：%s", error.what()); // Not translated: it goes to the log.
        co_return;
    }
    // This prunes the copy, so that expired entries aren't sent. The file itself is pruned in the
    // edit below.
    waiting.prune(m_clock.wallTime());

    // Entries that need no further try. If the first is delivered, the second refused with a code
    // and the third finds the service unavailable, the first two are listed and the third stays in
    // the file with all that follow it.
    std::vector<QUuid> settled;
    for (const FeedbackOutbox::Pending& entry : waiting.pending) {
        try {
            co_await m_setup.api->sendFeedback(entry.submission);
        } catch (const Error& error) {
            // Only the service's own refusal is final; a proxy's page or a broken answer says nothing about it.
            if (!rejectionCode(error))
                break;
        }
        settled.push_back(entry.id);
    }

    try {
        // The file is read anew, since a send may have added to it meanwhile.
        editOutbox([&](FeedbackOutbox& outbox) {
            for (const QUuid id : settled)
                outbox.remove(id);
            outbox.prune(m_clock.wallTime());
        });
    } catch (const Error& error) {
        fail(L10n::format(u"补发后的队列没能存下：%@"_s, L10n::error(error)));
    }
    announce();
}

/// A damaged file is moved aside and the queue starts empty, which the form says when it is next shown.
FeedbackOutbox FeedbackModel::loadOutbox()
{
    FeedbackOutboxStore::Loaded loaded = m_setup.outbox.open();
    if (loaded.backup)
        m_outboxWasDamaged = true;
    // A member of a local variable isn't moved on return by itself, so without the move the outbox
    // would be copied.
    return std::move(loaded.outbox);
}

void FeedbackModel::editOutbox(const std::function<void(FeedbackOutbox&)>& edit)
{
    // Nothing here suspends, so tasks that share a thread can't come between the reading and the
    // saving. The count changes only after the save has succeeded.
    FeedbackOutbox outbox = loadOutbox();
    edit(outbox);
    m_setup.outbox.save(outbox);
    m_state.queued = outbox.pending.size();
}

QString FeedbackModel::withSupportAddress(const QString& sentence, const QString& advice) const
{
    // Without an address the advice is dropped, since its placeholder would have nothing to show.
    return m_setup.supportAddress ? L10n::join({sentence, L10n::format(advice, *m_setup.supportAddress)}) : sentence;
}

// It doesn't announce: its callers do so once their other changes are made.
void FeedbackModel::fail(const QString& sentence)
{
    m_state.phase = Phase::failed;
    m_state.failure = sentence;
}

void FeedbackModel::announce()
{
    // The exchange returns the state announced before, so setting a field to the value it already
    // has sends no signal.
    if (std::exchange(m_announced, m_state) != m_state)
        Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_FeedbackModel.cpp"
