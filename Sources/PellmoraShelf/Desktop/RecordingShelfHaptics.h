#pragma once

#include <PellmoraShelf/Services/ShelfHaptics.h>

#include <cstdint>
#include <deque>

namespace Pellmora {

/// The desktop has no device for haptic feedback, so this performer only remembers what it was asked to play: the
/// latest requests in order, and how many there were, which lets their rate be seen.
class RecordingShelfHaptics final : public ShelfHaptics {
public:
    /// Enough for any burst; older requests are only counted, so that a long session doesn't grow the list.
    static constexpr std::size_t kept = 64;

    void perform(Pattern pattern) override
    {
        ++m_count;
        m_recent.push_back(pattern);
        if (m_recent.size() > kept)
            m_recent.pop_front();
    }

    [[nodiscard]] const std::deque<Pattern>& recent() const { return m_recent; }
    [[nodiscard]] std::uint64_t count() const { return m_count; }

private:
    std::deque<Pattern> m_recent;
    std::uint64_t m_count = 0;
};

} // namespace Pellmora
