/*
 * Folds a stream of scroll samples into at most one action per sample. Wheel samples are answered
 * at once and leave the gesture state alone. Trackpad samples add up until one direction reaches
 * the threshold and fixes the axis, which then holds until a sample marked began or ended resets
 * everything.
 */
#include <PellmoraCore/Shelf/Activities/ShelfScrollGesture.h>

#include <cmath>

namespace Pellmora {

std::optional<ShelfScrollGesture::Action> ShelfScrollGesture::receive(const Sample& sample)
{
    if (sample.isMomentum)
        return std::nullopt;
    if (!sample.isPrecise) {
        if (sample.up == 0)
            return std::nullopt;
        return AdjustVolume{wheelStep * sample.up};
    }

    if (sample.phase == Phase::began)
        *this = ShelfScrollGesture();
    m_right += sample.right;
    m_up += sample.up;

    std::optional<Action> action;
    if (m_axis == Axis::vertical) {
        if (sample.up != 0)
            action = AdjustVolume{pointStep * sample.up};
    } else if (m_axis == Axis::horizontal) {
        action = swipe();
    } else if (std::abs(m_right) >= axisThreshold || std::abs(m_up) >= axisThreshold) {
        // A diagonal start counts as vertical: the volume is the more common wish.
        if (std::abs(m_up) >= std::abs(m_right)) {
            m_axis = Axis::vertical;
            // Applies the whole distance gathered so far, so the points spent on settling count
            // too: 6 points up give 0.024.
            action = AdjustVolume{pointStep * m_up};
        } else {
            m_axis = Axis::horizontal;
            action = swipe();
        }
    }

    // The reset comes after the action is worked out, so the last sample still has its effect.
    if (sample.phase == Phase::ended)
        *this = ShelfScrollGesture();
    return action;
}

std::optional<ShelfScrollGesture::Action> ShelfScrollGesture::swipe()
{
    if (m_fired || std::abs(m_right) < swipeThreshold)
        return std::nullopt;
    // Stays set until the reset, so 50 points and then 200 more switch one track.
    m_fired = true;
    if (m_right >= 0)
        return PreviousTrack{};
    return NextTrack{};
}

} // namespace Pellmora
