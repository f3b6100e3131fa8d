#pragma once

#include <optional>

namespace Pellmora {

/// Processor, memory and network use, sampled when asked. A reading that can't be had is absent.
class SystemUsageReading {
public:
    /// In megabits a second.
    struct NetworkRates {
        double download = 0;
        double upload = 0;

        bool operator==(const NetworkRates&) const = default;
    };

    virtual ~SystemUsageReading() = default;

    /// Since the previous reading, whoever took it.
    [[nodiscard]] virtual std::optional<double> cpuPercent() = 0;
    [[nodiscard]] virtual std::optional<double> memoryPercent() = 0;
    /// Also absent the first time, when there is nothing to compare with; `networkReadFailed` tells the two apart.
    [[nodiscard]] virtual std::optional<NetworkRates> networkRates() = 0;
    [[nodiscard]] virtual bool networkReadFailed() const = 0;
};

} // namespace Pellmora
