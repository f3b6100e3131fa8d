#pragma once

#include <PellmoraFoundation/EnumeratedError.h>

namespace Pellmora::Testing {

/// The case of the `EnumeratedError` that an action throws; nothing when it succeeds.
template <typename Kind>
[[nodiscard]] std::optional<Kind> thrown(auto action)
{
    try {
        action();
    } catch (const EnumeratedError<Kind>& error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace Pellmora::Testing
