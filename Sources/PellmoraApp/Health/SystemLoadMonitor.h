#pragma once

#include <PellmoraCore/Health/SystemLoadPause.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Health/WindowServerLoad.h>

#include <QObject>

namespace Pellmora {

/// Tells when automatic menu bar work should wait because the window server is busy.
class SystemLoadMonitor final : public QObject {
    Q_OBJECT

public:
    /// One reading of the load, in percent.
    using Sampler = std::function<Task<std::optional<double>>()>;

    /// Without a sampler, it reads the window server's load.
    explicit SystemLoadMonitor(Clock& clock, Sampler sample = {});

    [[nodiscard]] bool paused() const { return m_state.paused; }

    /// Starts or stops the sampling. Stopping ends a pause at once.
    void setEnabled(bool enabled);

Q_SIGNALS:
    void changed();

private:
    Task<> keepSampling();
    void setState(const SystemLoadPause& state);

    Clock& m_clock;
    WindowServerLoad m_load;
    const Sampler m_sample;
    SystemLoadPause m_state;
    TaskHandle m_sampling;
    TaskScope m_tasks;
};

} // namespace Pellmora
