#pragma once

#include <PellmoraCore/Feedback/FeedbackSubmission.h>

#include <QDateTime>
#include <QUuid>

#include <chrono>
#include <vector>

namespace Pellmora {

/// Feedback that could not be delivered and waits to be sent again.
struct FeedbackOutbox {
    static constexpr qint64 currentVersion = 1;
    static constexpr std::size_t limit = 20;
    static constexpr std::chrono::days maxAge{30};

    struct Pending {
        QUuid id;
        QDateTime createdAt;
        FeedbackSubmission submission;

        void describe(Json::Fields& fields);
        bool operator==(const Pending&) const = default;
    };

    qint64 version = currentVersion;
    std::vector<Pending> pending{}; ///< Oldest first.

    void add(FeedbackSubmission submission, QUuid id, const QDateTime& at);

    /// Drops what is too old, and then the oldest beyond the limit.
    void prune(const QDateTime& now);
    void remove(QUuid id);

    void describe(Json::Fields& fields);
    bool operator==(const FeedbackOutbox&) const = default;
};

} // namespace Pellmora
