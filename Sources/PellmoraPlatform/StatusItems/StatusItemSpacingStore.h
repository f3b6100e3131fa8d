#pragma once

#include <PellmoraFoundation/EnumeratedError.h>

#include <optional>

namespace Pellmora {

class Defaults;

enum class StatusItemSpacingError { writeFailed };
constexpr auto rawValues(StatusItemSpacingError)
{
    return RawValues{"系统未能保存菜单栏间距。"};
}

/// The room around each status item, in points. The menu bar reads it when it starts.
class StatusItemSpacingStore {
public:
    explicit StatusItemSpacingStore(Defaults& defaults);

    /// None while the bar uses its own spacing.
    [[nodiscard]] std::optional<int> current() const;

    /// Stores `points`, or removes the setting. When that can't be saved, the earlier values stay and this throws.
    void apply(std::optional<int> points);

private:
    Defaults& m_defaults;
};

} // namespace Pellmora
