/*
 * Compares the section widths with the room beside the application menu and, on a screen with a
 * notch, with the space right of it.
 */
#include <PellmoraCore/SecondaryBar/SectionOverflow.h>

namespace Pellmora::SectionOverflow {

bool overflows(const Context& context)
{
    const double room = context.screenWidth - context.applicationMenuWidth;
    const double total = context.shownWidth + context.hiddenWidth;
    // For a room of 1000, overflow starts at about 1100 and lasts until the total is below 900.
    if (total >= room * (context.wasOverflowing ? leaveFactor : enterFactor) || context.shownWidth > room)
        return true;
    const double rightOfNotch = context.screenWidth / 2 - notchHalfWidth;
    return context.hasNotch && (total >= rightOfNotch || context.shownWidth >= rightOfNotch);
}

} // namespace Pellmora::SectionOverflow
