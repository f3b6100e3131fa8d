#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

/// Enumerations whose cases have a stored text. Name the cases once, in order, beside the enumeration:
///
///     enum class Side { left, right };
///     constexpr auto rawValues(Side) { return RawValues{"left", "right"}; }
namespace Pellmora {

template <std::size_t Count>
struct RawValues {
    std::array<std::string_view, Count> names;
};

template <typename... Names>
RawValues(Names...) -> RawValues<sizeof...(Names)>;

template <typename E>
concept TextEnumeration = std::is_enum_v<E> && requires(E value) { rawValues(value); };

template <TextEnumeration E>
[[nodiscard]] constexpr auto allCases()
{
    std::array<E, rawValues(E{}).names.size()> cases{};
    for (std::size_t index = 0; index < cases.size(); ++index)
        cases[index] = static_cast<E>(index);
    return cases;
}

template <TextEnumeration E>
[[nodiscard]] QString rawValue(E value)
{
    const std::string_view name = rawValues(value).names.at(static_cast<std::size_t>(value));
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

template <TextEnumeration E>
[[nodiscard]] std::optional<E> fromRawValue(QStringView text)
{
    for (const E value : allCases<E>()) {
        if (rawValue(value) == text)
            return value;
    }
    return std::nullopt;
}

} // namespace Pellmora
