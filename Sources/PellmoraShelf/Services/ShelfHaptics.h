#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// Plays a short tactile pattern where the hardware can.
class ShelfHaptics {
public:
    /// `generic` is the plain tap, as when the focus timer ends.
    enum class Pattern { alignment, levelChange, generic };

    virtual ~ShelfHaptics() = default;

    virtual void perform(Pattern pattern) = 0;
};

constexpr auto rawValues(ShelfHaptics::Pattern)
{
    return RawValues{"alignment", "levelChange", "generic"};
}

/// Plays nothing.
class InertShelfHaptics final : public ShelfHaptics {
public:
    void perform(Pattern) override {}
};

} // namespace Pellmora
