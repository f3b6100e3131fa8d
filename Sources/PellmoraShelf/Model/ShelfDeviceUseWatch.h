#pragma once

#include <PellmoraCore/Shelf/System/ShelfSystemSnapshot.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Tasks/Worker.h>

#include <QObject>

namespace Pellmora {

/// Samples every third tick of the shelf's clock whether a camera or a microphone is in use, while the indicator is
/// on and the shelf can be seen, and publishes a change. The reading blocks, so it runs off the main thread, one at a
/// time; its answer counts only if the shelf still runs with the indicator on, in the run it was asked in.
class ShelfDeviceUseWatch final : public QObject {
    Q_OBJECT

public:
    /// Ticks between readings.
    static constexpr int sampleEvery = 3;

    struct Hooks {
        Hook<bool()> isRunning;
        Hook<bool()> indicatorEnabled;
        Hook<bool()> presentationAvailable;
        /// Reads the devices, on a thread of the watch's own. The watch waits for it when it goes.
        Hook<ShelfDeviceUse()> read;
        Hook<void()> reselect;
        Hook<void()> presentationChanged;
    };

    explicit ShelfDeviceUseWatch(Hooks hooks);

    [[nodiscard]] ShelfDeviceUse use() const { return m_use; }
    [[nodiscard]] bool isReading() const { return m_reading; }

    /// One tick of the shelf's clock.
    void evaluate();
    /// Forgets the reading and drops one in flight, as when the shelf stops.
    void reset();

Q_SIGNALS:
    void changed();

private:
    Task<> readOnce(std::uint64_t run);
    void publish(ShelfDeviceUse use);

    Hooks m_hooks;
    ShelfDeviceUse m_use;
    std::uint64_t m_ticks = 0;
    bool m_reading = false;
    /// Counts the resets, so that a reading asked for before one is known to be stale.
    std::uint64_t m_run = 0;
    /// Its own thread, so that one slow reading holds up no other work, and the watch waits for it when it goes.
    SerialWorker m_worker;
    TaskHandle m_reader;
    TaskScope m_tasks;
};

} // namespace Pellmora
