#pragma once

#include <PellmoraPlatform/Power/PowerSourceMonitor.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Live/ChildProcess.h>
#include <Support/Live/MockService.h>

#include <QTemporaryDir>

namespace Pellmora::Testing {

/// A computer's power supply, played by UPower's stand-in on a bus of its own, and the monitor that watches it. The
/// monitor has taken its first reading, and keeps it while it is stopped.
class FakePowerSupply {
public:
    FakePowerSupply(ManualClock& clock, bool onBattery);
    ~FakePowerSupply();

    [[nodiscard]] PowerSourceMonitor& monitor() { return *m_monitor; }

private:
    QTemporaryDir m_folder;
    ChildProcess m_bus;
    std::optional<MockService> m_upower;
    std::optional<PowerSourceMonitor> m_monitor;
};

} // namespace Pellmora::Testing
