#pragma once

#include <PellmoraCore/Feedback/FeedbackOutbox.h>

namespace Pellmora {

/// The file in which undelivered feedback waits. Both functions throw what `OwnedJSONFile` throws.
struct FeedbackOutboxStore {
    static constexpr QLatin1StringView fileName{"feedback-outbox.json"};

    QString path;

    /// Empty if there is no file, or if it was damaged and has been moved aside.
    [[nodiscard]] FeedbackOutbox load() const;
    void save(const FeedbackOutbox& outbox) const;
};

} // namespace Pellmora
