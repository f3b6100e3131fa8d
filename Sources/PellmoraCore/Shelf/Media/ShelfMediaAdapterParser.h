#pragma once

#include <PellmoraCore/Shelf/Media/ShelfMediaSnapshot.h>

#include <QVariantMap>

#include <vector>

namespace Pellmora {

/// One state that the now-playing adapter reports. No track means that nothing plays.
struct ShelfMediaAdapterFrame {
    std::optional<ShelfMediaTrack> track{};

    /// The line of JSON, with its line feed, that tells a parser of this state.
    [[nodiscard]] QByteArray line() const;

    bool operator==(const ShelfMediaAdapterFrame&) const = default;
};

/// Reads the output of one run of the adapter: a message on each line, which gives the whole state or what has changed.
class ShelfMediaAdapterParser {
public:
    /// One for each line that isn't empty; none stands for a line that can't be read.
    using Frames = std::vector<std::optional<ShelfMediaAdapterFrame>>;

    static constexpr qsizetype maximumLineSize = 32 << 20;

    /// Takes the next bytes, and gives the lines that they complete. An overlong line makes it forget the state.
    [[nodiscard]] Frames read(const QByteArray& bytes);

private:
    [[nodiscard]] std::optional<ShelfMediaAdapterFrame> parse(const QByteArray& line);
    void decodeArtwork();

    QByteArray m_partialLine;
    bool m_skipsLine = false;
    QVariantMap m_payload;
    std::optional<QString> m_artworkText;
    std::optional<QByteArray> m_artwork;
};

} // namespace Pellmora
