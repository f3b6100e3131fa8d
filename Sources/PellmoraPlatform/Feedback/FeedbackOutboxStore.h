#pragma once

#include <PellmoraCore/Feedback/FeedbackOutbox.h>

namespace Pellmora {

/// The file in which undelivered feedback waits. Both functions throw what `OwnedJSONFile` throws.
struct FeedbackOutboxStore {
    static constexpr QLatin1StringView fileName{"feedback-outbox.json"};

    QString path;

    struct Loaded {
        FeedbackOutbox outbox;
        std::optional<QString> backup; ///< Where a damaged file was moved.
    };

    /// Empty if there is no file, or if it was damaged and has been moved aside.
    [[nodiscard]] Loaded open() const;
    [[nodiscard]] FeedbackOutbox load() const { return open().outbox; }
    void save(const FeedbackOutbox& outbox) const;
};

} // namespace Pellmora
