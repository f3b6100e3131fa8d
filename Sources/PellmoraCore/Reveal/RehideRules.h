#pragma once

#include <PellmoraCore/Reveal/MenuBarGeometry.h>
#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Time.h>

#include <variant>

namespace Pellmora {

enum class RevealSource { menuBarIcon, emptySpaceClick, scroll, hover, hotkey };

constexpr auto rawValues(RevealSource)
{
    return RawValues{"menuBarIcon", "emptySpaceClick", "scroll", "hover", "hotkey"};
}

/// A reveal in progress.
struct RevealSession {
    RevealSource source = RevealSource::menuBarIcon;
    Instant startedAt{};

    bool operator==(const RevealSession&) const = default;
};

/// The events that may end a reveal.
namespace RehideCauses {

struct Click {
    MenuBarSpot spot = MenuBarSpot::outside;
    bool ownWindow = false;
};
struct ApplicationActivated {
    bool ownsRevealedItem = false;
};
struct PointerLeftMenuBar {};

} // namespace RehideCauses

using RehideCause =
    std::variant<RehideCauses::Click, RehideCauses::ApplicationActivated, RehideCauses::PointerLeftMenuBar>;

struct RehideBlockers {
    bool paused = false;
    bool busy = false;
    bool menuOpen = false;
    bool buttonHeld = false;

    [[nodiscard]] bool any() const { return paused || busy || menuOpen || buttonHeld; }

    bool operator==(const RehideBlockers&) const = default;
};

/// Decides when revealed items go back into hiding.
namespace RehideRules {

/// The wait between deciding to rehide and doing it, in which a menu that the click opened can appear.
inline constexpr auto settleDelay = 100ms;
/// How long the pointer must stay off the menu bar to have left it.
inline constexpr auto leaveGrace = 300ms;

[[nodiscard]] bool shouldRehide(const RehideCause& cause, const RevealSession& session, Instant eventTime,
                                const RehideBlockers& blockers);

} // namespace RehideRules

} // namespace Pellmora
