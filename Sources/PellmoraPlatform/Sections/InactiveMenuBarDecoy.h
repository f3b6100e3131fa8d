#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/EnumeratedError.h>
#include <PellmoraPlatform/Sections/InactiveMenuBarHiding.h>

namespace Pellmora {

class Defaults;
class StatusBar;
class StatusItem;

enum class InactiveMenuBarError { widthConstraintMissing, notCollapsed };

constexpr auto rawValues(InactiveMenuBarError)
{
    return RawValues{"读不到状态项的宽度约束，无法保证它不挤占活动屏。",
                     "状态项没能收成零宽，已撤销，菜单栏没有被改动。"};
}

/// A status item at the right end of the bar that takes no room on the active screen and all the room on the others.
/// Calls of `enable()` may overlap; at most one decoy survives them.
class InactiveMenuBarDecoy final : public InactiveMenuBarHiding {
public:
    InactiveMenuBarDecoy(StatusBar& bar, Defaults& defaults, Clock& clock);
    ~InactiveMenuBarDecoy() override;

    [[nodiscard]] bool isActive() const override { return m_item != nullptr; }
    Task<> enable() override;
    void disable() override;

private:
    Task<std::unique_ptr<StatusItem>> makeDecoy();
    Task<> waitUntilCollapsed(const StatusItem* item);
    void dropPositionIfUnused();

    StatusBar& m_bar;
    Defaults& m_defaults;
    Clock& m_clock;
    std::unique_ptr<StatusItem> m_item;
    int m_generation = 0; ///< Raised by `disable()`, which makes the attempts under way give up their items.
    int m_attemptsInFlight = 0;
};

} // namespace Pellmora
