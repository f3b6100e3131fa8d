/*
 * Answers requests to open, close and place the secondary bar from the values passed in. Only the
 * hover exit keeps state between calls: it has to remember that the pointer was inside.
 */
#include <PellmoraCore/SecondaryBar/SecondaryBarRules.h>

#include <algorithm>
#include <cmath>

namespace Pellmora {

SecondaryBarToggle SecondaryBarRules::decide(const ToggleRequest& request)
{
    if (!request.isShown)
        return SecondaryBarToggle::present;
    // The icon closes the bar at once, while a gesture is ignored until reopenGuard has passed.
    return request.fromIcon || request.shownFor >= reopenGuard ? SecondaryBarToggle::dismiss
                                                               : SecondaryBarToggle::ignore;
}

SecondaryBarToggle SecondaryBarRules::decideOptionClick(std::optional<SecondaryBarContent> shown,
                                                        SecondaryBarContent requested)
{
    return shown == requested ? SecondaryBarToggle::dismiss : SecondaryBarToggle::present;
}

QPointF SecondaryBarRules::origin(SecondaryBarPlacement placement, QSizeF barSize, const Surroundings& surroundings)
{
    const QRectF& menuBar = surroundings.menuBarFrame;
    const bool followsIcon = placement == SecondaryBarPlacement::followIcon
                             || (placement == SecondaryBarPlacement::automatic && surroundings.hasNotch);
    const auto anchor = followsIcon ? surroundings.iconCenterX : surroundings.pointerX;

    // Without a usable anchor the bar stays at the right end. For a menu bar from 0 to 1000 and a
    // bar 200 wide that is 790; an anchor at 50 gives 10, and one at 950 gives 790 again.
    double x = menuBar.right() - barSize.width() - edgeInset;
    // An anchor left of the menu bar is an icon that was pushed off the screen: there is nothing to follow.
    if (anchor && std::isfinite(*anchor) && *anchor >= menuBar.left())
        x = std::min(x, std::max(*anchor - barSize.width() / 2, menuBar.left() + edgeInset));
    // A bar too wide for the insets starts at the left edge and runs over on the right.
    return {std::max(x, menuBar.left()), menuBar.y() - barSize.height()};
}

SecondaryBarHoverExit::Action SecondaryBarHoverExit::pointer(bool inside)
{
    if (!shownByHover)
        return Action::cancel;
    // Once set, this stays set, so a pointer that hasn't reached the bar yet doesn't close it.
    entered = entered || inside;
    return entered && !inside ? Action::schedule : Action::cancel;
}

} // namespace Pellmora
