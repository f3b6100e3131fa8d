/*
 * Decides from the recently admitted notices whether another may appear.
 */
#include <PellmoraCore/Shelf/ShelfNoticeThrottle.h>

namespace Pellmora {
namespace {

constexpr auto window = 60s;
constexpr auto repeatWindow = 30s;
constexpr std::size_t mostPerWindow = 6;

} // namespace

bool ShelfNoticeThrottle::admit(const QString& text, Instant now)
{
    // Pruning comes first because the cap counts what is left: with six admitted at 0 s, a seventh
    // is refused at 59 s and can pass at 60 s.
    std::erase_if(m_recent, [&](const Admitted& notice) { return now - notice.date >= window; });
    const auto isRepeated = [&](const Admitted& notice) {
        return notice.text == text && now - notice.date < repeatWindow;
    };
    if (m_recent.size() >= mostPerWindow || std::ranges::any_of(m_recent, isRepeated))
        return false;
    m_recent.push_back({text, now});
    return true;
}

} // namespace Pellmora
