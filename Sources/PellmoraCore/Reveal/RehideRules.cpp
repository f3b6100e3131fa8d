#include <PellmoraCore/Reveal/RehideRules.h>

namespace Pellmora::RehideRules {

bool shouldRehide(const RehideCause& cause, const RevealSession& session, Instant eventTime,
                  const RehideBlockers& blockers)
{
    // The event that started the reveal must not also end it.
    if (eventTime <= session.startedAt || blockers.any())
        return false;
    if (const auto* click = std::get_if<RehideCauses::Click>(&cause))
        return click->spot == MenuBarSpot::outside && !click->ownWindow;
    if (const auto* activation = std::get_if<RehideCauses::ApplicationActivated>(&cause))
        return !activation->ownsRevealedItem;
    return session.source == RevealSource::hover;
}

} // namespace Pellmora::RehideRules
