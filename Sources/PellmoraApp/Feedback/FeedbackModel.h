#pragma once

#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Feedback/CrashReports.h>
#include <PellmoraPlatform/Feedback/FeedbackOutboxStore.h>
#include <PellmoraPlatform/WebService/PellmoraAPI.h>

#include <QObject>

namespace Pellmora {

class Defaults;

/// The feedback form and its sending. It outlives the window, so what was typed survives closing that. A submission
/// that can't be delivered now waits in the outbox for the next launch or the next delivery.
class FeedbackModel final : public QObject {
    Q_OBJECT

public:
    enum class Phase { editing, sending, sent, queued, failed };
    using Diagnostics = std::map<QString, QString>;

    struct Setup {
        std::optional<PellmoraAPI> api; ///< None in a build without a web service.
        FeedbackOutboxStore outbox;
        std::optional<QString> appVersion{};
        std::optional<QString> supportAddress{}; ///< Where the user can write if sending fails.
        Hook<Diagnostics()> diagnostics;
        QString crashReportFolder = CrashReports::directory();
    };

    FeedbackModel(Setup setup, Clock& clock, Defaults& defaults);

    /// Prepares the form for being shown: it offers the newest crash report, switched off, and counts the outbox.
    void begin();

    [[nodiscard]] FeedbackCategory category() const { return m_state.category; }
    [[nodiscard]] const QString& message() const { return m_state.message; }
    [[nodiscard]] const QString& email() const { return m_state.email; }
    [[nodiscard]] bool includesDiagnostics() const { return m_state.includesDiagnostics; }
    [[nodiscard]] bool includesCrashLog() const { return m_state.includesCrashLog; }
    void setCategory(FeedbackCategory category);
    void setMessage(const QString& message);
    void setEmail(const QString& email);
    void setIncludesDiagnostics(bool includes);
    /// The report is read when this is first switched on.
    void setIncludesCrashLog(bool includes);

    [[nodiscard]] QString diagnosticsText() const;
    [[nodiscard]] const std::optional<CrashReports::Report>& crashReport() const { return m_state.crashReport; }
    [[nodiscard]] const std::optional<QString>& crashLog() const { return m_state.crashLog; }

    [[nodiscard]] Phase phase() const { return m_state.phase; }
    /// The sentence of the phase `failed`.
    [[nodiscard]] const QString& failure() const { return m_state.failure; }
    /// How many submissions the outbox held when it was last read or written.
    [[nodiscard]] std::size_t queued() const { return m_state.queued; }

    [[nodiscard]] bool canSend() const;
    void send();

    /// Sends what waits, oldest first, until the service is unavailable or gives an answer that isn't its own. What it
    /// refuses in its own words is dropped.
    void flushOutbox();
    [[nodiscard]] bool isFlushing() const { return m_flush.isRunning(); }

Q_SIGNALS:
    void changed();

private:
    struct State {
        FeedbackCategory category = FeedbackCategory::bug;
        QString message;
        QString email;
        bool includesDiagnostics = true;
        bool includesCrashLog = false;
        std::optional<CrashReports::Report> crashReport;
        std::optional<QString> crashLog;
        Phase phase = Phase::editing;
        QString failure;
        std::size_t queued = 0;

        bool operator==(const State&) const = default;
    };

    /// A submission on its way, and the date of the crash report that it carries.
    struct Parcel {
        FeedbackSubmission submission;
        std::optional<QDateTime> crashDate;
    };

    void offerCrashReport();
    void loadCrashLog();
    [[nodiscard]] std::optional<QString> refusal() const;
    [[nodiscard]] Parcel pack() const;
    Task<> deliver(Parcel parcel);
    void enqueue(const Parcel& parcel);
    void finished(const Parcel& parcel, Phase phase);
    Task<> resendPending();
    [[nodiscard]] FeedbackOutbox loadOutbox();
    void editOutbox(const std::function<void(FeedbackOutbox&)>& edit);
    [[nodiscard]] QString withSupportAddress(const QString& sentence, const QString& advice) const;
    void fail(const QString& sentence);
    void announce();

    const Setup m_setup;
    Clock& m_clock;
    Defaults& m_defaults;
    State m_state;
    State m_announced;
    bool m_outboxWasDamaged = false; ///< Until the form has said so.
    TaskHandle m_flush;
    TaskScope m_tasks;
};

} // namespace Pellmora
