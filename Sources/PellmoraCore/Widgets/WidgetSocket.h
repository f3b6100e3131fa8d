#pragma once

#include <QString>
#include <QUuid>

#include <optional>
#include <span>

namespace Pellmora {

/// What a socket carries: `flow` a mere trigger, `data` a value of any sort, the others a value of theirs. An `any`
/// socket, on either side, takes whatever arrives.
enum class WidgetSocketType {
    any,
    flowIn,
    flowOut,
    dataIn,
    dataOut,
    imageIn,
    imageOut,
    stringIn,
    stringOut,
    numberIn,
    numberOut,
};

/// The types that `type` itself accepts. Two sockets fit when either accepts the other: see `Widget::compatible`.
[[nodiscard]] std::span<const WidgetSocketType> connectsTo(WidgetSocketType type);

/// An input or an output of a node.
struct WidgetSocket {
    QString name;
    WidgetSocketType type = WidgetSocketType::any;

    bool operator==(const WidgetSocket&) const = default;
};

/// The names of sockets, as links store them.
namespace WidgetSocketName {

inline constexpr QLatin1StringView input{"in"};
inline constexpr QLatin1StringView output{"out"};
inline constexpr QLatin1StringView on{"on"};
inline constexpr QLatin1StringView off{"off"};
inline constexpr QLatin1StringView image{"image"};
inline constexpr QLatin1StringView text{"text"};
inline constexpr QLatin1StringView activate{"activate"};
inline constexpr QLatin1StringView show{"show"};
inline constexpr QLatin1StringView hide{"hide"};
inline constexpr QLatin1StringView leftClick{"leftClick"};
inline constexpr QLatin1StringView rightClick{"rightClick"};
inline constexpr QLatin1StringView showMenu{"showMenu"};
inline constexpr QLatin1StringView graphImage{"graph"};
inline constexpr QLatin1StringView update{"update"};
inline constexpr QLatin1StringView emit{"emit"};
inline constexpr QLatin1StringView value{"value"};
inline constexpr QLatin1StringView toggle{"toggle"};
inline constexpr QLatin1StringView data{"input"};
inline constexpr QLatin1StringView toggleOut{"toggleOut"};
inline constexpr QLatin1StringView onOut{"onOut"};
inline constexpr QLatin1StringView offOut{"offOut"};
inline constexpr QLatin1StringView switchFlow{"switch"};
inline constexpr QLatin1StringView input1{"input1"};
inline constexpr QLatin1StringView input2{"input2"};
inline constexpr QLatin1StringView switched{"switched"};
inline constexpr QLatin1StringView output1{"output1"};
inline constexpr QLatin1StringView output2{"output2"};
inline constexpr QLatin1StringView open{"open"};
inline constexpr QLatin1StringView openPassed{"openPassed"};
inline constexpr QLatin1StringView download{"download"};
inline constexpr QLatin1StringView upload{"upload"};
inline constexpr QLatin1StringView title{"title"};
inline constexpr QLatin1StringView artist{"artist"};
inline constexpr QLatin1StringView minutes{"minutes"};

/// The input of a graph's line, counted from 1.
[[nodiscard]] QString graphLine(qint64 number);
/// The line that an input of a graph feeds, counted from 0.
[[nodiscard]] std::optional<qint64> graphLineIndex(QStringView name);
/// The output of a menu's entry.
[[nodiscard]] QString menuEntry(QUuid id);

} // namespace WidgetSocketName

} // namespace Pellmora
