#pragma once

#include <PellmoraCore/Shelf/Agents/ShelfAgentSnapshot.h>
#include <PellmoraCore/Shelf/ShelfChoices.h>

#include <QObject>

namespace Pellmora {

/// The coding agents' sessions and the approvals they hold, heard on a local endpoint. Reports every snapshot on the
/// main thread.
class ShelfAgentService : public QObject {
    Q_OBJECT

public:
    struct Settings {
        ShelfAgentProvider provider = ShelfAgentProvider::both;
        /// Seconds that a finished session stays.
        double completionDuration = 60;
        bool approvalsEnabled = false;

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    /// Answers every held approval when approvals are switched off, then reports the current snapshot at once.
    virtual void configure(const Settings& settings) = 0;
    /// Does nothing while running.
    virtual void start() = 0;
    /// Answers every held approval and forgets every session.
    virtual void stop() = 0;
    /// Answers and forgets the approval with that nonce. The answer may arrive as a new snapshot before this returns.
    virtual void answerApproval(const QString& nonce, ShelfApprovalDecision decision) = 0;
    [[nodiscard]] virtual ShelfAgentSnapshot snapshot() const = 0;

Q_SIGNALS:
    void changed(const ShelfAgentSnapshot& snapshot);
};

/// Hears no agent; reports its empty snapshot when configured, as the service does.
class InertShelfAgentService final : public ShelfAgentService {
public:
    void configure(const Settings& given) override
    {
        settings = given;
        Q_EMIT changed(snapshot());
    }
    void start() override { running = true; }
    void stop() override { running = false; }
    void answerApproval(const QString&, ShelfApprovalDecision) override {}
    [[nodiscard]] ShelfAgentSnapshot snapshot() const override { return {}; }

    Settings settings{};
    bool running = false;
};

} // namespace Pellmora
