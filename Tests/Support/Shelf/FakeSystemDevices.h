/*
 * Answers the system monitor's calls from state that a test sets. FakeAudio is called from a
 * worker while the test looks on, so readAudio() and release() meet at a mutex and a condition
 * variable: a held reading stops the worker inside the read until the test lets it go. The
 * observer, the keys and the permissions are plain fields without a lock.
 */
#pragma once

#include <PellmoraDesktop/Input/MediaKeys.h>
#include <PellmoraDesktop/Session/Permissions.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraPlatform/Shelf/System/ShelfAudioHardware.h>
#include <PellmoraPlatform/Shelf/System/ShelfAudioObserver.h>

#include <QStringList>

#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>

/// The machine's facilities as the system monitor's tests and benchmark play them.
namespace Pellmora::Testing {

/// An output device whose readings a test scripts. It is called from the monitor's audio worker.
class FakeAudio final : public ShelfAudioHardware {
public:
    explicit FakeAudio(ShelfAudioReading state)
        : m_state(state)
    {
    }

    ShelfAudioReading readAudio() override
    {
        std::unique_lock lock(m_mutex);
        // Counted before any wait, so a test can see through reads() that a held read has begun.
        ++m_reads;
        m_changed.notify_all();
        if (!m_scripted.empty()) {
            const auto [reading, held] = m_scripted.front();
            m_scripted.pop_front();
            // The wait gives up the mutex, so the test can call release() and the other locking
            // methods meanwhile. A reading that isn't held passes at once.
            m_changed.wait(lock, [&] { return !held || m_released; });
            return reading;
        }
        // Scripted readings leave m_state alone, so reads return to it once the script is used up.
        return m_state;
    }

    std::optional<ShelfAudioReading> setVolume(double level) override
    {
        const std::scoped_lock lock(m_mutex);
        // Noted before the check, so refused writes are listed too, in the form "volume 0.5".
        m_writes.push_back(u"volume "_s + QString::number(level));
        if (!m_state.canSetVolume)
            return std::nullopt;
        m_state.volume = m_readsBackOff ? level - *m_readsBackOff : level;
        // The level kept may differ from the one asked for, and past 0.01 the write counts as
        // failed. With 0.5 asked and a difference of 0.02, the state keeps 0.48 and nothing is
        // returned; with 0.005 the write succeeds.
        return std::abs(*m_state.volume - level) <= 0.01 ? std::optional(m_state) : std::nullopt;
    }

    std::optional<ShelfAudioReading> setMuted(bool muted) override
    {
        const std::scoped_lock lock(m_mutex);
        m_writes.push_back(muted ? u"mute"_s : u"unmute"_s);
        if (!m_state.canSetMute)
            return std::nullopt;
        m_state.muted = muted;
        return m_state;
    }

    /// The next reads give these, in order; a held one waits for `release()`.
    void script(ShelfAudioReading reading, bool held = false)
    {
        const std::scoped_lock lock(m_mutex);
        m_scripted.emplace_back(reading, held);
    }
    void release()
    {
        const std::scoped_lock lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    void readBackOff(double difference) { m_readsBackOff = difference; }
    [[nodiscard]] QStringList writes()
    {
        const std::scoped_lock lock(m_mutex);
        return m_writes;
    }
    [[nodiscard]] int reads()
    {
        const std::scoped_lock lock(m_mutex);
        return m_reads;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    ShelfAudioReading m_state;
    std::deque<std::pair<ShelfAudioReading, bool>> m_scripted;
    // Stays set after the first release(), so readings held later don't wait either.
    bool m_released = false;
    int m_reads = 0;
    std::optional<double> m_readsBackOff;
    QStringList m_writes;
};

/// Reports a change when the test emits one.
class FakeObserver final : public ShelfAudioObserver {
public:
    void start() override { running = true; }
    void stop() override { running = false; }
    bool running = false;
};

/// Grants or refuses the keys, and keeps the answers given to presses.
class FakeKeys final : public MediaKeys {
public:
    // The assignment is also the answer, so a refused grab clears an earlier one.
    bool grabVolumeKeys() override { return volumeGrabbed = grants; }
    void releaseVolumeKeys() override { volumeGrabbed = false; }
    bool listenToBrightnessKeys() override { return brightnessHeard = grants; }
    void stopListeningToBrightnessKeys() override { brightnessHeard = false; }
    void answer(bool handled) override { answers.push_back(handled); }

    bool grants = true;
    bool volumeGrabbed = false;
    bool brightnessHeard = false;
    std::vector<bool> answers;
};

/// Grants everything or nothing.
class SwitchablePermissions final : public Permissions {
public:
    [[nodiscard]] bool isGranted(Permission) const override { return granted; }
    void request(Permission) override {}
    void openSettings(Permission) override {}
    bool granted = true;
};

} // namespace Pellmora::Testing
