#pragma once

#include <QStringList>

#include <optional>

namespace Pellmora {

/// Something that a player is told to do.
struct ShelfMediaCommand {
    enum class Kind { playPause, next, previous, seek };

    Kind kind = Kind::playPause;
    /// Where to seek to, in seconds from the start of the track.
    double position = 0;

    /// None for a position that no whole number of microseconds can express.
    [[nodiscard]] std::optional<qint64> positionInMicroseconds() const;

    /// The command as the now-playing adapter takes it, and back.
    [[nodiscard]] std::optional<QStringList> adapterArguments() const;
    [[nodiscard]] static std::optional<ShelfMediaCommand> fromAdapterArguments(const QStringList& arguments);

    bool operator==(const ShelfMediaCommand&) const = default;
};

} // namespace Pellmora
