/*
 * Asks the players on the session bus what they play and sends them commands. `players()` lists
 * the bus names, requests two sets of properties from each matching one and turns the replies into
 * `Player` values; `nowPlaying()` and `find()` choose among these, and `perform()` commands the
 * one chosen. Nothing is kept between calls, so a `Player` is only as fresh as its reading. An
 * error reply to a reading becomes an empty value, while an error reply to a command is thrown.
 */
#include <PellmoraPlatform/Shelf/Media/Mpris.h>

#include <PellmoraDesktop/Tray/Parsing/BusValue.h>
#include <PellmoraDesktop/Tray/RemoteObject.h>
#include <PellmoraFoundation/Literals.h>

#include <QDBusMessage>
#include <QDBusObjectPath>

#include <cmath>

namespace Pellmora::Mpris {
namespace {

constexpr auto readLimit = 3s;
constexpr auto commandLimit = 60s;
constexpr qsizetype longestText = 1024;

/// By the name that a client takes on the bus, in lower case.
constexpr std::array<std::pair<QStringView, QStringView>, 11> knownClients{{
    {u"cider", u"com.apple.Music"},
    {u"cider2", u"com.apple.Music"},
    {u"sh.cider.cider", u"com.apple.Music"},
    {u"spotify", u"com.spotify.client"},
    {u"spotifyd", u"com.spotify.client"},
    {u"spotify_player", u"com.spotify.client"},
    {u"ncspot", u"com.spotify.client"},
    {u"netease-cloud-music", u"com.netease.163music"},
    {u"neteasecloudmusicgtk4", u"com.netease.163music"},
    {u"yesplaymusic", u"com.netease.163music"},
    {u"qqmusic", u"com.tencent.QQMusicMac"},
}};

RemoteObject object(const QString& busName, const QString& interface)
{
    return {QDBusConnection::sessionBus(), {.service = busName, .path = objectPath}, interface};
}

Task<QDBusMessage> askForProperties(const QString& busName, const QString& interface)
{
    return object(busName, u"org.freedesktop.DBus.Properties"_s).call(u"GetAll"_s, {interface}, readLimit);
}

// An error reply becomes an invalid variant, which the callers' `toMap()` and `toStringList()`
// turn into an empty map or list, so they need no failure path of their own.
QVariant valueOf(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage ? BusValue::unpack(reply.arguments().value(0)) : QVariant();
}

// Empty text counts as absent, so that `value_or` in `identify()` and `perform()` reaches its
// fallback.
std::optional<QString> text(const QVariant& value)
{
    const QString line = BusValue::line(value, longestText);
    return line.isEmpty() ? std::nullopt : std::optional(line);
}

/// Several names, or one where there should be a list.
std::optional<QString> names(const QVariant& value)
{
    return text(value.typeId() == QMetaType::QStringList ? value.toStringList().join(", "_L1) : value);
}

// Refuses what doesn't convert to a number, negative values, infinity, and NaN, which fails both
// comparisons. The upper bound is 2^63, the first value too large for a signed 64-bit integer.
std::optional<double> amount(const QVariant& value)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber && number >= 0 && number < 0x1p63 ? std::optional(number) : std::nullopt;
}

// 1,500,000 microseconds become 1.5 seconds; a refused amount stays empty.
std::optional<double> seconds(const QVariant& microseconds)
{
    return amount(microseconds).transform([](double time) { return time / std::micro::den; });
}

ShelfMediaPlayer identify(const QString& busName, const QVariantMap& application)
{
    // "org.mpris.MediaPlayer2.spotify.instance42" is cut to "spotify", so that each instance of a
    // client matches the same table entry.
    const QString name = busName.mid(namespaceName.size() + 1).section(".instance"_L1, 0, 0);
    // For a client outside the table the desktop entry comes first, then the shortened name, then
    // the whole bus name. It keeps its letter case; only the comparison below ignores case.
    const QString identifier = text(application.value(u"DesktopEntry"_s)).value_or(name.isEmpty() ? busName : name);
    for (const auto& [client, service] : knownClients) {
        if (client == name.toLower() || client == identifier.toLower())
            return {service.toString()};
    }
    return {identifier};
}

std::optional<ShelfMediaTrack> trackOf(const ShelfMediaPlayer& player, const QVariantMap& state)
{
    const QVariantMap metadata = state.value(u"Metadata"_s).toMap();
    const QString status = state.value(u"PlaybackStatus"_s).toString();
    // A stopped player has no track, even if it still reports the metadata of its last one.
    if (metadata.isEmpty() || (status != "Playing"_L1 && status != "Paused"_L1))
        return std::nullopt;

    // Only a real Boolean counts: when a player leaves the property out, skipping is unknown
    // rather than prohibited.
    const QVariant canGoNext = state.value(u"CanGoNext"_s);
    return ShelfMediaTrack{
        .bundleIdentifier = player.bundleIdentifier,
        .title = text(metadata.value(u"xesam:title"_s)),
        .artist = names(metadata.value(u"xesam:artist"_s)),
        .album = text(metadata.value(u"xesam:album"_s)),
        .isPlaying = status == "Playing"_L1,
        .duration = seconds(metadata.value(u"mpris:length"_s)),
        .elapsed = seconds(state.value(u"Position"_s)),
        .playbackRate = amount(state.value(u"Rate"_s)),
        .prohibitsSkip = canGoNext.typeId() == QMetaType::Bool ? std::optional(!canGoNext.toBool()) : std::nullopt,
        .uniqueIdentifier = text(metadata.value(u"mpris:trackid"_s)),
    };
}

/// The questions are on their way before this begins, so all players are asked at once.
Task<Player> playerFrom(QString busName, Task<QDBusMessage> applicationReply, Task<QDBusMessage> stateReply)
{
    const ShelfMediaPlayer player = identify(busName, valueOf(co_await std::move(applicationReply)).toMap());
    // This reply alone decides whether the player has answered; the one before only helps to name
    // it, and `identify()` can do without it.
    const QVariantMap state = valueOf(co_await std::move(stateReply)).toMap();
    co_return Player{busName, player, !state.isEmpty(), trackOf(player, state),
                     state.value(u"Metadata"_s).toMap().value(u"mpris:artUrl"_s).toString()};
}

Task<QDBusMessage> send(const ShelfMediaCommand& command, const Player& player)
{
    const RemoteObject target = object(player.busName, playerInterface);
    switch (command.kind) {
    case ShelfMediaCommand::Kind::playPause: return target.call(u"PlayPause"_s, {}, commandLimit);
    case ShelfMediaCommand::Kind::next: return target.call(u"Next"_s, {}, commandLimit);
    case ShelfMediaCommand::Kind::previous: return target.call(u"Previous"_s, {}, commandLimit);
    case ShelfMediaCommand::Kind::seek: break;
    }

    // A string that isn't a valid object path leaves the path empty, just as a missing identifier
    // does, and the seek is refused below. The path is sent along so that a player can ignore a
    // seek meant for a track it has already left.
    const QDBusObjectPath track(player.track.and_then(&ShelfMediaTrack::uniqueIdentifier).value_or(QString()));
    const std::optional<qint64> position = command.positionInMicroseconds();
    if (track.path().isEmpty() || !position)
        throw Error(u"所选播放器当前不可用。"_s);
    return target.call(u"SetPosition"_s, {QVariant::fromValue(track), *position}, commandLimit);
}

} // namespace

Task<std::vector<Player>> players()
{
    QStringList busNames =
        valueOf(co_await RemoteObject::daemon(QDBusConnection::sessionBus()).call(u"ListNames"_s)).toStringList();
    // `nowPlaying()` takes the first among equals, which would otherwise depend on the order in
    // which the bus lists its names.
    busNames.sort();

    std::vector<Task<Player>> readings;
    for (const QString& name : busNames) {
        // playerctld only repeats what another player says.
        if (name.startsWith(namespaceName + u'.') && !name.endsWith(".playerctld"_L1))
            readings.push_back(
                playerFrom(name, askForProperties(name, namespaceName), askForProperties(name, playerInterface)));
    }
    // Filled in the order of the sorted names, whichever player answers first.
    std::vector<Player> found;
    found.reserve(readings.size());
    for (Task<Player>& reading : readings)
        found.push_back(co_await std::move(reading));
    co_return found;
}

std::optional<Player> nowPlaying(const std::vector<Player>& players, const QString& previousBusName)
{
    // The tuples compare from left to right, and an empty optional sorts below false, so playing
    // beats paused and paused beats no track. A playing player therefore wins over a paused one
    // that was the previous choice; with both paused, the last field keeps the previous one. On a
    // full tie `max_element` returns the first.
    const auto best = std::ranges::max_element(players, {}, [&](const Player& player) {
        return std::tuple(player.track.and_then(&ShelfMediaTrack::isPlaying), player.hasAnswered,
                          player.busName == previousBusName);
    });
    return best == players.end() ? std::nullopt : std::optional(*best);
}

std::optional<Player> find(std::vector<Player> players, const ShelfMediaPlayer& player)
{
    // Several clients can share an identifier, so more than one may remain. If none does, the
    // result is empty.
    std::erase_if(players, [&](const Player& other) { return other.player != player; });
    return nowPlaying(players);
}

Task<> perform(ShelfMediaCommand command, Player player)
{
    const QDBusMessage reply = co_await send(command, player);
    // An error reply without a message is reported by the error's name.
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw Error(text(reply.errorMessage()).value_or(reply.errorName()));
}

} // namespace Pellmora::Mpris
