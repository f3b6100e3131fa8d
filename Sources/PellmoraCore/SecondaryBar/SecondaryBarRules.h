#pragma once

#include <PellmoraCore/SecondaryBar/SecondaryBarLayout.h>
#include <PellmoraCore/SecondaryBar/SecondaryBarPlacement.h>
#include <PellmoraFoundation/Time.h>

namespace Pellmora {

/// The answer to a request to show the secondary bar.
enum class SecondaryBarToggle { present, dismiss, ignore };

/// Decides when the secondary bar opens and closes, and where.
namespace SecondaryBarRules {

/// A repeated gesture doesn't close a bar that it opened less than this long ago.
inline constexpr auto reopenGuard = 1s;
inline constexpr auto hoverExitDelay = 600ms;
inline constexpr double edgeInset = 10;

struct ToggleRequest {
    bool isShown = false;
    bool fromIcon = false;
    Duration shownFor{};
};

struct Surroundings {
    QRectF menuBarFrame; ///< With the origin at the bottom left, as panels are placed.
    std::optional<double> pointerX{};
    std::optional<double> iconCenterX{};
    bool hasNotch = false;
};

[[nodiscard]] SecondaryBarToggle decide(const ToggleRequest& request);
[[nodiscard]] SecondaryBarToggle decideOptionClick(std::optional<SecondaryBarContent> shown,
                                                   SecondaryBarContent requested);
/// The bottom-left corner of a bar that hangs directly below the menu bar.
[[nodiscard]] QPointF origin(SecondaryBarPlacement placement, QSizeF barSize, const Surroundings& surroundings);

} // namespace SecondaryBarRules

/// A bar opened by hover closes once the pointer has been inside it and left again.
struct SecondaryBarHoverExit {
    enum class Action { cancel, schedule };

    bool shownByHover = false;
    bool entered = false;

    [[nodiscard]] Action pointer(bool inside);

    bool operator==(const SecondaryBarHoverExit&) const = default;
};

} // namespace Pellmora
