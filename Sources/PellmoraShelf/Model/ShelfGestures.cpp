/*
 * Filters scroll samples by the state of the shelf and the card shown, then turns recognised
 * gestures into volume steps or track changes. Volume steps build on the level the previous step
 * returned.
 */
#include <PellmoraShelf/Model/ShelfGestures.h>

#include <PellmoraFoundation/Clock.h>

namespace Pellmora {
namespace {

/// Cards that answer the pointer themselves, and the tray, take no gestures.
bool takesGestures(const ShelfPresentationState& state)
{
    if (state.isTray())
        return false;
    if (!state.isHover())
        return true;
    const auto kind = state.kind();
    return kind != ShelfActivityKind::agents && kind != ShelfActivityKind::approval
           && kind != ShelfActivityKind::itemUpdate;
}

} // namespace

ShelfGestures::ShelfGestures(Clock& clock, Hooks hooks)
    : m_clock(clock)
    , m_hooks(std::move(hooks))
{
}

void ShelfGestures::receiveScroll(const ShelfScrollGesture::Sample& sample, ShelfScreenId screen)
{
    // Comes before the checks, so even a scroll that is then ignored holds back the hover tray.
    m_hooks.suppressHoverTray();
    if (!m_hooks.isRunning() || !m_hooks.gesturesEnabled() || !takesGestures(m_hooks.presentationState(screen)))
        return;
    const auto action = m_gesture.receive(sample);
    if (!action)
        return;
    if (const auto* volume = std::get_if<ShelfScrollGesture::AdjustVolume>(&*action))
        adjustVolume(volume->delta);
    else
        switchTrack(std::holds_alternative<ShelfScrollGesture::NextTrack>(*action));
}

void ShelfGestures::adjustVolume(double delta)
{
    // The first step passes no base. If it returns 0.5, the next step starts from 0.5; if it
    // returns none, the next one starts without a base again.
    m_gestureVolume = m_hooks.applyVolumeGesture(delta, m_gestureVolume);
    m_volumeRest = m_tasks.start([this]() -> Task<> {
        co_await m_clock.sleep(volumeRest);
        m_gestureVolume.reset();
    });
}

void ShelfGestures::switchTrack(bool next)
{
    if (!m_hooks.hasTrack())
        return;
    if (m_hooks.hapticsEnabled())
        m_hooks.playHaptic(ShelfHaptics::Pattern::levelChange);
    m_hooks.switchTrack(next);
}

} // namespace Pellmora
