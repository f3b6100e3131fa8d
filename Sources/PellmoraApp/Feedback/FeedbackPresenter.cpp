/*
 * Translates between the feedback model and its view. describe() builds the whole record from the
 * model's current state, including the status line, and the setters hand edits straight back to
 * the model. No form data is kept here, so the model stays the one place where it can change.
 */
#include <PellmoraApp/Feedback/FeedbackPresenter.h>

#include <PellmoraApp/Feedback/FeedbackModel.h>
#include <PellmoraCore/Feedback/FeedbackRules.h>
#include <PellmoraCore/Localization/L10n.h>

#include <QLocale>

namespace Pellmora {

namespace {

// Values that a case leaves out keep their defaults: `sending` gives just a text, so it has no
// symbol and the primary tint.
struct Status {
    QString text{};
    QString symbol{};
    QString tint = u"primary"_s; ///< A colour of the theme.
};

Status status(const FeedbackModel& model)
{
    using enum FeedbackModel::Phase;
    switch (model.phase()) {
    case editing:
        // With an empty outbox the editing form has no status at all. Otherwise it reminds the
        // user of what still waits.
        if (model.queued() == 0)
            return {};
        return {.text =
                    L10n::format(u"还有 %@ 条反馈没送达，下次启动 Pellmora 或下次发送反馈时补发。"_s, model.queued()),
                .tint = u"secondary"_s};
    case sending: return {L10n::translate(u"正在发送…"_s)};
    case sent: return {L10n::translate(u"已送达，谢谢。"_s), u"checkmark.circle"_s, u"green"_s};
    case queued:
        return {L10n::translate(u"暂时连不上服务器，已存在本机，下次启动 Pellmora 或下次发送反馈时补发。"_s),
                u"tray.and.arrow.up"_s};
    case failed: return {model.failure(), u"exclamationmark.triangle"_s, u"orange"_s};
    }
    std::unreachable();
}

QString placeholder(FeedbackCategory category)
{
    return L10n::translate(category == FeedbackCategory::bug ? u"发生了什么？你原本希望怎样？能复现的话，写下步骤。"_s
                                                             : u"想要什么功能，或者哪里可以更好用？"_s);
}

QString crashSwitchTitle(const std::optional<CrashReports::Report>& report)
{
    // The empty title goes with the absence of a report, when there is no date to show.
    if (!report)
        return {};
    return L10n::format(u"附上崩溃报告（%@）"_s, QLocale::system().toString(report->date, QLocale::ShortFormat));
}

} // namespace

FeedbackPresenter::FeedbackPresenter(FeedbackModel& model)
    : m_model(model)
{
    follow(model);
}

ViewRecord FeedbackPresenter::describe() const
{
    // QString counts UTF-16 units, so many emoji count as two or more. Spaces at the ends count as
    // well, though canSend() ignores them.
    const qsizetype length = m_model.message().size();
    const auto [statusText, statusSymbol, statusTint] = status(m_model);
    return {{"category", rawValue(m_model.category())},
            {"message", m_model.message()},
            {"placeholder", placeholder(m_model.category())},
            {"counter", u"%1 / %2"_s.arg(length).arg(FeedbackRules::messageLimit)},
            {"isTooLong", length > FeedbackRules::messageLimit},
            {"email", m_model.email()},
            {"includesDiagnostics", m_model.includesDiagnostics()},
            {"diagnostics", m_model.diagnosticsText()},
            {"crashSwitchTitle", crashSwitchTitle(m_model.crashReport())},
            {"includesCrashLog", m_model.includesCrashLog()},
            {"showsCrashLog", m_model.includesCrashLog() && m_model.crashLog()},
            {"crashLog", m_model.crashLog().value_or(QString())},
            {"isSending", m_model.phase() == FeedbackModel::Phase::sending},
            {"status", statusText},
            {"statusSymbol", statusSymbol},
            {"statusTint", statusTint},
            {"canSend", m_model.canSend()}};
}

void FeedbackPresenter::setCategory(const QString& category)
{
    // A text that matches no category is ignored, and the earlier choice stands.
    if (const auto chosen = fromRawValue<FeedbackCategory>(category))
        m_model.setCategory(*chosen);
}

void FeedbackPresenter::setMessage(const QString& message)
{
    m_model.setMessage(message);
}

void FeedbackPresenter::setEmail(const QString& email)
{
    m_model.setEmail(email);
}

void FeedbackPresenter::setIncludesDiagnostics(bool includes)
{
    m_model.setIncludesDiagnostics(includes);
}

void FeedbackPresenter::setIncludesCrashLog(bool includes)
{
    m_model.setIncludesCrashLog(includes);
}

void FeedbackPresenter::send()
{
    // A blank message or a running send does nothing here. canSend() doesn't look at the length or
    // the email address, so those problems reach send(), whose refusal then appears as the status.
    if (m_model.canSend())
        m_model.send();
}

} // namespace Pellmora

#include "moc_FeedbackPresenter.cpp"
