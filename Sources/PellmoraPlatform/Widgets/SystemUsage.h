#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Widgets/SystemUsageReading.h>

#include <QMap>
#include <QString>

namespace Pellmora {

/// Reads the kernel's counters under /proc and /sys, and keeps the previous sample to measure the next one from.
class SystemUsage final : public SystemUsageReading {
public:
    /// Tests give a folder of their own as the root of the file system.
    explicit SystemUsage(const Clock& clock, QString root = {});

    /// The first reading is the average since the machine started.
    [[nodiscard]] std::optional<double> cpuPercent() override;
    [[nodiscard]] std::optional<double> memoryPercent() override;
    [[nodiscard]] std::optional<NetworkRates> networkRates() override;
    [[nodiscard]] bool networkReadFailed() const override { return m_networkReadFailed; }

private:
    struct CPUTicks {
        quint64 busy = 0;
        quint64 idle = 0;
    };

    struct NetworkCounters {
        quint64 received = 0;
        quint64 sent = 0;
    };

    struct NetworkSample {
        QMap<QString, NetworkCounters> interfaces;
        Instant taken;
    };

    [[nodiscard]] static NetworkRates networkRates(const NetworkSample& previous, const NetworkSample& current);
    [[nodiscard]] std::optional<CPUTicks> readTicks() const;
    [[nodiscard]] std::optional<NetworkSample> readNetworkCounters() const;
    [[nodiscard]] bool isPhysicalInterface(const QString& name) const;
    [[nodiscard]] QStringList lines(const QString& path) const;

    const Clock& m_clock;
    QString m_root;
    CPUTicks m_lastTicks;
    std::optional<double> m_lastCPUPercent;
    std::optional<NetworkSample> m_lastNetwork;
    bool m_networkReadFailed = false;
};

} // namespace Pellmora
