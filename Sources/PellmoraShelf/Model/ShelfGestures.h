#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfScrollGesture.h>
#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>
#include <PellmoraShelf/Services/ShelfHaptics.h>

namespace Pellmora {

class Clock;

/// Scrolling over the island: up and down changes the output volume, a sideways swipe skips to the next or previous
/// track. While the user keeps scrolling the volume follows its own level, and reads the device again after a rest.
class ShelfGestures final {
public:
    /// How long after the last volume step the device's own level counts again.
    static constexpr Duration volumeRest = 1s;

    struct Hooks {
        /// Scrolling never lets a hover dwell open the tray.
        Hook<void()> suppressHoverTray;
        Hook<bool()> isRunning;
        Hook<bool()> gesturesEnabled;
        Hook<ShelfPresentationState(ShelfScreenId)> presentationState;
        /// Sets the volume to `base` (or the device's level) plus `delta`, and gives the new level; none if it can't.
        Hook<std::optional<double>(double delta, std::optional<double> base)> applyVolumeGesture;
        Hook<bool()> hasTrack;
        Hook<bool()> hapticsEnabled;
        Hook<void(ShelfHaptics::Pattern)> playHaptic;
        /// Runs the transport's next- or previous-track command.
        Hook<void(bool next)> switchTrack;
    };

    ShelfGestures(Clock& clock, Hooks hooks);

    void receiveScroll(const ShelfScrollGesture::Sample& sample, ShelfScreenId screen);

    /// The level the last volume step set, until the volume has rested.
    [[nodiscard]] std::optional<double> gestureVolume() const { return m_gestureVolume; }

private:
    void adjustVolume(double delta);
    void switchTrack(bool next);

    Clock& m_clock;
    Hooks m_hooks;
    ShelfScrollGesture m_gesture;
    std::optional<double> m_gestureVolume;
    TaskHandle m_volumeRest;
    TaskScope m_tasks;
};

} // namespace Pellmora
