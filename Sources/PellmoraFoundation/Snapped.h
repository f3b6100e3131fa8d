#pragma once

#include <PellmoraFoundation/Constrained.h>

#include <algorithm>

namespace Pellmora {

/// The member of the ascending list `Steps` that is nearest to `value`; of two as near, the smaller. What is not a
/// finite number becomes `Fallback`.
template <const auto& Steps, auto Fallback, typename T = std::remove_cvref_t<decltype(Steps[0])>>
constexpr T snappedTo(T value)
{
    if (value - value != 0)
        return T(Fallback);
    const T bounded = std::clamp(value, Steps.front(), Steps.back());
    return std::ranges::min(Steps, {}, [&](T step) { return step > bounded ? step - bounded : bounded - step; });
}

/// A number that is always one of `Steps`: `Snapped<durations, 5> duration = 10;`.
template <const auto& Steps, auto Fallback>
using Snapped = Constrained<std::remove_cvref_t<decltype(Steps[0])>, snappedTo<Steps, Fallback>>;

} // namespace Pellmora
