#pragma once

#include <PellmoraCore/Shelf/System/ShelfSystemSnapshot.h>

#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct pa_context;
struct pa_mainloop;

namespace Pellmora {

/// A connection to PulseAudio or PipeWire whose calls block, each for at most a few seconds. It connects on first use
/// and again after the server went away. Calls from several threads take turns.
class PulseAudioClient {
public:
    /// A program recording from a source.
    struct Recording {
        bool corked = false;
        bool fromMonitor = false;
        std::optional<qint64> processID{};
    };

    PulseAudioClient();
    ~PulseAudioClient();
    PulseAudioClient(const PulseAudioClient&) = delete;
    PulseAudioClient& operator=(const PulseAudioClient&) = delete;

    /// The default sink; both values absent without a server or a sink.
    [[nodiscard]] ShelfAudioReading readOutput();
    /// Keeps the balance of the channels. False when the server refused or didn't answer.
    [[nodiscard]] bool writeVolume(double level);
    [[nodiscard]] bool writeMute(bool muted);
    /// Every source output, or none without a server.
    [[nodiscard]] std::optional<std::vector<Recording>> recordings();

private:
    struct Connection;

    [[nodiscard]] Connection* connection();

    std::mutex m_turn;
    std::unique_ptr<Connection> m_connection;
};

} // namespace Pellmora
