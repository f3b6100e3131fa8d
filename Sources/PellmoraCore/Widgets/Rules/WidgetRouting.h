#pragma once

#include <PellmoraCore/Widgets/NodeSettings.h>

/// The two nodes that steer messages. `receive` takes the input at which one arrived and gives the output by which it
/// leaves, or none when it stops here.
namespace Pellmora {

struct WidgetOnOff {
    explicit WidgetOnOff(const OnOffSettings& settings);

    bool isOn;

    [[nodiscard]] std::optional<QLatin1StringView> receive(QStringView input);
    bool operator==(const WidgetOnOff&) const = default;
};

struct WidgetSwitch {
    explicit WidgetSwitch(const SwitchSettings& settings);

    bool switchesOutputs;
    bool onSecond;

    [[nodiscard]] std::optional<QLatin1StringView> receive(QStringView input);
    bool operator==(const WidgetSwitch&) const = default;
};

} // namespace Pellmora
