#pragma once

#include <PellmoraFoundation/Time.h>

#include <QString>

#include <vector>

namespace Pellmora {

/// Keeps a flood of notices off the screen: six in any minute, and the same text once in half a minute.
class ShelfNoticeThrottle {
public:
    /// Whether the notice may be shown now. Only one that may is remembered.
    [[nodiscard]] bool admit(const QString& text, Instant now);

    bool operator==(const ShelfNoticeThrottle&) const = default;

private:
    struct Admitted {
        QString text;
        Instant date;

        bool operator==(const Admitted&) const = default;
    };

    std::vector<Admitted> m_recent;
};

} // namespace Pellmora
