/*
 * Translates player commands into the adapter's argument lists and back, with seek positions as
 * whole microseconds.
 */
#include <PellmoraCore/Shelf/Media/ShelfMediaCommand.h>

#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Text.h>

#include <cmath>

namespace Pellmora {

std::optional<qint64> ShelfMediaCommand::positionInMicroseconds() const
{
    const double microseconds = std::round(position * std::micro::den);
    // The bound is 2 to the power of 63, the first value past the range of qint64. NaN fails the
    // comparison too, so the cast only sees values that fit.
    return std::abs(microseconds) < 0x1p63 ? std::optional(static_cast<qint64>(microseconds)) : std::nullopt;
}

std::optional<QStringList> ShelfMediaCommand::adapterArguments() const
{
    switch (kind) {
    case Kind::playPause: return QStringList{u"send"_s, u"2"_s};
    case Kind::next: return QStringList{u"send"_s, u"4"_s};
    case Kind::previous: return QStringList{u"send"_s, u"5"_s};
    case Kind::seek:
        return positionInMicroseconds().transform(
            [](qint64 time) { return QStringList{u"seek"_s, QString::number(time)}; });
    }
    std::unreachable();
}

std::optional<ShelfMediaCommand> ShelfMediaCommand::fromAdapterArguments(const QStringList& arguments)
{
    // Matched against the arguments they would produce, so that their codes are written down only
    // in adapterArguments.
    for (const Kind kind : {Kind::playPause, Kind::next, Kind::previous}) {
        if (const ShelfMediaCommand command{kind}; command.adapterArguments() == arguments)
            return command;
    }
    // value(1) tolerates a shorter list, so the size can be checked afterwards. "seek" with
    // "1500000" gives 1.5 seconds.
    const std::optional<qint64> microseconds = Text::parseInteger(arguments.value(1));
    if (arguments.size() != 2 || arguments.front() != "seek"_L1 || !microseconds)
        return std::nullopt;
    return ShelfMediaCommand{Kind::seek, static_cast<double>(*microseconds) / std::micro::den};
}

} // namespace Pellmora
