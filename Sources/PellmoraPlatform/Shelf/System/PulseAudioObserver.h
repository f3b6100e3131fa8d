#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Shelf/System/ShelfAudioObserver.h>

#include <memory>

namespace Pellmora {

/// Listens to the sound server's sink and server events on a thread of its own. When the server goes away it tries
/// again every few seconds until stopped.
class PulseAudioObserver final : public ShelfAudioObserver {
    Q_OBJECT

public:
    explicit PulseAudioObserver(Clock& clock);
    ~PulseAudioObserver() override;

    void start() override;
    void stop() override;

private:
    struct Listener;

    void connectAgain();
    void loseServer();
    Task<> retryLater();

    Clock& m_clock;
    std::unique_ptr<Listener> m_listener;
    bool m_started = false;
    TaskHandle m_retry;
    TaskScope m_tasks;
};

} // namespace Pellmora
