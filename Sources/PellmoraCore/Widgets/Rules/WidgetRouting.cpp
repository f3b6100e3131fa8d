/*
 * Decides where a message goes next, from the input it came in by and one remembered flag. Control
 * inputs change the flag and report by an output of their own. Data inputs leave it alone and pass
 * or stop according to it.
 */
#include <PellmoraCore/Widgets/Rules/WidgetRouting.h>

#include <PellmoraCore/Widgets/WidgetSocket.h>

namespace Pellmora {

namespace Name = WidgetSocketName;

WidgetOnOff::WidgetOnOff(const OnOffSettings& settings)
    : isOn(settings.startsOn)
{
}

std::optional<QLatin1StringView> WidgetOnOff::receive(QStringView input)
{
    if (input == Name::toggle) {
        isOn = !isOn;
        return Name::toggleOut;
    }
    if (input == Name::on || input == Name::off) {
        isOn = input == Name::on;
        return isOn ? Name::onOut : Name::offOut;
    }
    if (input == Name::data && isOn)
        return Name::output;
    return std::nullopt;
}

WidgetSwitch::WidgetSwitch(const SwitchSettings& settings)
    : switchesOutputs(settings.switchesOutputs)
    , onSecond(settings.startsOnSecond)
{
}

std::optional<QLatin1StringView> WidgetSwitch::receive(QStringView input)
{
    if (input == Name::switchFlow) {
        onSecond = !onSecond;
        return Name::switched;
    }
    // When outputs switch, input1 stays open and the flag picks the output. Otherwise the flag
    // picks the open input, and output1 is the way out.
    const auto openInput = onSecond && !switchesOutputs ? Name::input2 : Name::input1;
    if (input != openInput)
        return std::nullopt;
    return onSecond && switchesOutputs ? Name::output2 : Name::output1;
}

} // namespace Pellmora
