/*
 * Reads a message as text or as a list of numbers, converting between the two through
 * `WidgetNumbers`; a bare trigger, an image or a status item gives no text and an empty list.
 */
#include <PellmoraApp/Widgets/WidgetPayload.h>

#include <PellmoraCore/Widgets/Rules/WidgetNumbers.h>

namespace Pellmora {

std::optional<QString> WidgetPayload::text() const
{
    if (const auto* words = std::get_if<QString>(&value))
        return *words;
    if (const auto* number = std::get_if<double>(&value))
        return WidgetNumbers::text(*number);
    return std::nullopt;
}

QList<double> WidgetPayload::numbers() const
{
    if (const auto* words = std::get_if<QString>(&value))
        return WidgetNumbers::parse(*words);
    if (const auto* number = std::get_if<double>(&value))
        return {*number};
    return {};
}

} // namespace Pellmora
