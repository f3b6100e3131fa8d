/*
 * Turns the adapter's bytes into now-playing frames, and writes frames back as the same kind of
 * line. Input is cut at line feeds, and an unfinished tail waits for the next read. Each line is
 * parsed as JSON and merged into a payload that persists between messages, from which a whole
 * track is built anew. The field tables pair JSON keys with track members, so that reading and
 * writing share them. Artwork is decoded apart from the other fields and kept until its text
 * changes.
 */
#include <PellmoraCore/Shelf/Media/ShelfMediaAdapterParser.h>

#include <PellmoraFoundation/Json/Document.h>
#include <PellmoraFoundation/Literals.h>

#include <cmath>

namespace Pellmora {
namespace {

template <typename T>
struct Field {
    const char* key;
    std::optional<T> ShelfMediaTrack::* member;
};

/// A time has two keys: one for microseconds, which comes first, and one for seconds.
struct TimeField {
    const char* microsecondsKey;
    const char* secondsKey;
    std::optional<double> ShelfMediaTrack::* member;
};

constexpr auto playerKey = "bundleIdentifier";
constexpr auto rateKey = "playbackRate";
constexpr auto artworkKey = "artworkData";

constexpr Field<QString> textFields[]{
    {"title", &ShelfMediaTrack::title},
    {"artist", &ShelfMediaTrack::artist},
    {"album", &ShelfMediaTrack::album},
    {"artworkMimeType", &ShelfMediaTrack::artworkMimeType},
    {"uniqueIdentifier", &ShelfMediaTrack::uniqueIdentifier},
};

constexpr Field<bool> flagFields[]{
    {"playing", &ShelfMediaTrack::isPlaying},
    {"prohibitsSkip", &ShelfMediaTrack::prohibitsSkip},
};

constexpr TimeField timeFields[]{
    {"durationMicros", "duration", &ShelfMediaTrack::duration},
    {"elapsedTimeMicros", "elapsedTime", &ShelfMediaTrack::elapsed},
    {"timestampEpochMicros", "timestamp", &ShelfMediaTrack::timestamp},
};

/// Invalid for null, and for what no key may hold.
QVariant plainValue(const Json::Reader& value)
{
    if (value.isText())
        return value.text();
    if (value.isBoolean())
        return value.boolean();
    return value.isNumber() ? QVariant(value.number()) : QVariant();
}

template <typename T>
std::optional<T> valueOf(const QVariantMap& payload, const char* key)
{
    const QVariant value = payload.value(QLatin1StringView(key));
    // The stored type must match exactly, so that QVariant's own conversions, such as from a
    // number to text, don't apply.
    return value.metaType() == QMetaType::fromType<T>() ? std::optional(value.value<T>()) : std::nullopt;
}

/// A Boolean counts as 0 or 1.
std::optional<double> number(const QVariantMap& payload, const char* key)
{
    return valueOf<double>(payload, key).or_else([&] { return std::optional<double>(valueOf<bool>(payload, key)); });
}

std::optional<double> timeValue(const QVariantMap& payload, const TimeField& field)
{
    // An empty optional compares as less than 0, so a missing or negative count falls through to
    // the seconds key. A count of 2500000 gives 2.5.
    if (const auto microseconds = number(payload, field.microsecondsKey); microseconds >= 0)
        return *microseconds / std::micro::den;
    const auto seconds = number(payload, field.secondsKey);
    return seconds >= 0 ? seconds : std::nullopt;
}

ShelfMediaAdapterFrame frameFrom(const QVariantMap& payload, const std::optional<QByteArray>& artwork)
{
    ShelfMediaTrack track{.bundleIdentifier = valueOf<QString>(payload, playerKey).value_or(QString()),
                          .playbackRate = number(payload, rateKey),
                          .artworkData = artwork};
    // Without a player the frame has no track, whatever else the payload holds.
    if (track.bundleIdentifier.isEmpty())
        return {};
    for (const auto& [key, member] : textFields)
        track.*member = valueOf<QString>(payload, key);
    for (const auto& [key, member] : flagFields)
        track.*member = valueOf<bool>(payload, key);
    for (const TimeField& field : timeFields)
        track.*field.member = timeValue(payload, field);
    return {track};
}

void write(const ShelfMediaTrack& track, const Json::Writer& payload)
{
    payload.member(playerKey).setText(track.bundleIdentifier);
    for (const auto& [key, member] : textFields) {
        if (const auto& text = track.*member)
            payload.member(key).setText(*text);
    }
    for (const auto& [key, member] : flagFields) {
        if (const auto& flag = track.*member)
            payload.member(key).setBoolean(*flag);
    }
    for (const TimeField& field : timeFields) {
        // Only the key that is read first is written, as a whole number: 1.5 seconds become
        // 1500000.
        if (const auto& seconds = track.*field.member)
            payload.member(field.microsecondsKey).setNumber(std::round(*seconds * std::micro::den));
    }
    if (track.playbackRate)
        payload.member(rateKey).setNumber(*track.playbackRate);
    if (track.artworkData)
        payload.member(artworkKey).setText(QString::fromLatin1(track.artworkData->toBase64()));
}

} // namespace

QByteArray ShelfMediaAdapterFrame::line() const
{
    Json::Document message;
    message.writer().member("type").setText(u"data");
    const Json::Writer payload = message.writer().member("payload");
    payload.setObject();
    // Without a track the payload stays an empty object, which parses back to a frame without one.
    if (track)
        write(*track, payload);
    return message.text() + '\n';
}

ShelfMediaAdapterParser::Frames ShelfMediaAdapterParser::read(const QByteArray& bytes)
{
    Frames frames;
    // The split gives one piece more than there are line feeds. The last is the unfinished line,
    // empty when the bytes end in a line feed.
    QByteArrayList pieces = bytes.split('\n');
    const QByteArray rest = pieces.takeLast();
    for (const QByteArray& piece : pieces) {
        // Only the first piece continues the stored partial line; the exchange empties it for
        // those that follow.
        const QByteArray line = std::exchange(m_partialLine, {}) + piece;
        // The first line feed after an overlong line ends the skipping, and the piece before it is
        // dropped as that line's tail. The flag is exchanged first, so it clears even when this
        // piece is empty.
        if (!std::exchange(m_skipsLine, false) && !line.isEmpty())
            frames.push_back(parse(line));
    }

    // The bytes of a line being skipped aren't kept, so it takes no more memory however long it
    // goes on.
    if (!m_skipsLine)
        m_partialLine += rest;
    if (m_partialLine.size() > maximumLineSize) {
        *this = {};
        // Set after the reset, which clears this flag with the rest of the state.
        m_skipsLine = true;
        frames.emplace_back();
    }
    return frames;
}

std::optional<ShelfMediaAdapterFrame> ShelfMediaAdapterParser::parse(const QByteArray& line)
{
    try {
        const Json::Document document(line);
        const Json::Reader message = document.reader();
        if (message.requiredMember("type").text() != "data"_L1)
            return std::nullopt;
        // Fetched before the old payload is cleared, so that a decoding error here leaves the
        // state as it was.
        const auto members = message.requiredMember("payload").members();

        // Unless diff is true, the message is the whole state and the earlier keys go. With title
        // A and artist B stored, a diff that holds only title C keeps artist B.
        if (const auto diff = message.member("diff"); !diff || !diff->isBoolean() || !diff->boolean())
            m_payload.clear();
        // A null is stored as an invalid value, which no typed lookup accepts, so a diff can take
        // a value away.
        for (const auto& [key, value] : members)
            m_payload.insert(key, plainValue(value));
    } catch (const Json::DecodingError&) {
        return std::nullopt;
    }
    // Has to come before the frame is built, which copies the decoded artwork.
    decodeArtwork();
    return frameFrom(m_payload, m_artwork);
}

void ShelfMediaAdapterParser::decodeArtwork()
{
    const std::optional<QString> text = valueOf<QString>(m_payload, artworkKey);
    // The exchange stores the new text and returns the old. When they are equal the earlier result
    // stands, so a change of title doesn't decode the same image again.
    if (std::exchange(m_artworkText, text) == text)
        return;

    m_artwork.reset();
    if (!text || text->size() % 4 != 0) // Qt would forgive missing padding.
        return;
    // Text that isn't strict Base64 leaves the track without artwork, but the rest of the frame
    // still counts.
    if (const auto bytes = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors))
        m_artwork = *bytes;
}

} // namespace Pellmora
