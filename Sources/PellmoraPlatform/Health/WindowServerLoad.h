#pragma once

#include <PellmoraCore/Health/MenuBarHealthRules.h>
#include <PellmoraFoundation/Clock.h>

namespace Pellmora {

/// Measures how busy the X server is, from the processor time that it uses between two readings.
class WindowServerLoad {
public:
    using Reader = std::function<std::optional<ProcessResourceSample>()>;

    /// An earlier reading than this says too little about the present.
    static constexpr auto longestSpan = 30s;
    static constexpr auto shortestSpan = 1s;

    explicit WindowServerLoad(Clock& clock, Reader reader = readServer);

    /// In percent of one processor, since the previous sample; without a recent one, over the next second. None when
    /// the server can't be inspected, as on a remote display.
    Task<std::optional<double>> sample();

private:
    struct Reading {
        ProcessResourceSample usage;
        Instant time;
    };

    [[nodiscard]] static std::optional<ProcessResourceSample> readServer();
    [[nodiscard]] std::optional<Reading> read() const;

    Clock& m_clock;
    Reader m_reader;
    std::optional<Reading> m_previous;
};

} // namespace Pellmora
