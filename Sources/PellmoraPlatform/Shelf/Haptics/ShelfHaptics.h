#pragma once

#include <cstdint>
#include <deque>

namespace Pellmora {

/// The feedback patterns that the shelf asks for.
enum class ShelfHapticPattern {
    /// A light tick, as when the pointer settles on the island.
    alignment,
    /// A firmer one, as when a level or a request changes.
    levelChange,
};

/// What plays the shelf's haptic feedback. The desktop has no device for it, so this performer only remembers what it
/// was asked to play: the latest requests in order, and how many there were, which lets their rate be seen.
class ShelfHaptics final {
public:
    /// Enough for any burst; older requests are only counted, so a long session doesn't grow the list.
    static constexpr std::size_t kept = 64;

    void perform(ShelfHapticPattern pattern)
    {
        ++m_count;
        m_recent.push_back(pattern);
        if (m_recent.size() > kept)
            m_recent.pop_front();
    }

    [[nodiscard]] const std::deque<ShelfHapticPattern>& recent() const { return m_recent; }
    [[nodiscard]] std::uint64_t count() const { return m_count; }

private:
    std::deque<ShelfHapticPattern> m_recent;
    std::uint64_t m_count = 0;
};

} // namespace Pellmora
