#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

#include <optional>

namespace Pellmora {

class Clock;
struct ShelfMediaTrack;

/// A track's cover, still encoded.
struct ShelfMediaArtwork {
    QByteArray data;
    std::optional<QString> mimeType;

    /// From the address that a player gives: a file, the data itself, or HTTPS. None unless there is something there,
    /// and of a sane size.
    static Task<std::optional<ShelfMediaArtwork>> read(Clock* clock, QString address);

    [[nodiscard]] static std::optional<QString> mimeTypeFor(QByteArrayView data);

    void attachTo(ShelfMediaTrack& track) const;
};

} // namespace Pellmora
