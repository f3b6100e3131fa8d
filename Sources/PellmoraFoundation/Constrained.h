#pragma once

#include <utility>

namespace Pellmora {

/// A field that passes every value through `Rule`, whether it is built, assigned or decoded.
template <typename T, auto Rule>
class Constrained {
public:
    constexpr Constrained(T value = {})
        : m_value(Rule(std::move(value)))
    {
    }

    constexpr operator const T&() const noexcept { return m_value; }
    [[nodiscard]] constexpr const T& value() const noexcept { return m_value; }
    constexpr const T* operator->() const noexcept { return &m_value; }

    bool operator==(const Constrained&) const = default;
    constexpr bool operator==(const T& other) const { return m_value == other; }

private:
    T m_value;
};

/// `value` within `Lowest` and `Highest`. What is not a number becomes `Lowest`.
template <typename T, auto Lowest, auto Highest>
constexpr T clampedTo(T value)
{
    return value > T(Highest) ? T(Highest) : value >= T(Lowest) ? value : T(Lowest);
}

/// A number that never leaves its range: `Clamped<qint64, 4, 384> width = 20;`.
template <typename T, auto Lowest, auto Highest>
using Clamped = Constrained<T, clampedTo<T, Lowest, Highest>>;

} // namespace Pellmora
