/*
 * Tells which socket types a type accepts, and builds the socket names of graph lines and menu
 * entries, with the way back for graph lines.
 */
#include <PellmoraCore/Widgets/WidgetSocket.h>

#include <PellmoraFoundation/Text.h>

#include <array>

namespace Pellmora {

namespace {

constexpr QLatin1StringView graphLinePrefix{"line"};

template <WidgetSocketType... types>
constexpr std::array anyOf{types...};

} // namespace

// The table is one-sided: `dataOut` lists only `any`, yet it fits `dataIn`, whose own list has
// `dataOut`. The spans stay valid after the return, since each array is a constant with static
// storage.
std::span<const WidgetSocketType> connectsTo(WidgetSocketType type)
{
    using enum WidgetSocketType;
    switch (type) {
    case any:
    case dataOut: return anyOf<any>;
    case flowIn: return anyOf<flowOut>;
    case flowOut: return anyOf<flowIn>;
    case dataIn: return anyOf<dataOut, numberOut, stringOut>;
    case imageIn: return anyOf<dataOut, imageOut>;
    case imageOut: return anyOf<imageIn, dataIn>;
    case stringIn: return anyOf<dataOut, stringOut>;
    case numberIn: return anyOf<flowOut, numberOut, dataOut, stringOut>;
    case stringOut:
    case numberOut: return anyOf<flowIn, dataIn, numberIn, stringIn>;
    }
    std::unreachable();
}

QString WidgetSocketName::graphLine(qint64 number)
{
    return graphLinePrefix + QString::number(number);
}

std::optional<qint64> WidgetSocketName::graphLineIndex(QStringView name)
{
    if (!name.startsWith(graphLinePrefix))
        return std::nullopt;
    // A number that doesn't parse becomes 0 and fails the test below just as "line0" does; "line3"
    // gives 2.
    const qint64 number = Text::parseInteger(name.sliced(graphLinePrefix.size())).value_or(0);
    return number >= 1 ? std::optional(number - 1) : std::nullopt;
}

QString WidgetSocketName::menuEntry(QUuid id)
{
    return Text::uuidString(id);
}

} // namespace Pellmora
