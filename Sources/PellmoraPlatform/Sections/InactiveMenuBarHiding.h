#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

/// Keeps the status items off the menu bars of the screens that the user isn't working on.
class InactiveMenuBarHiding {
public:
    virtual ~InactiveMenuBarHiding() = default;

    [[nodiscard]] virtual bool isActive() const = 0;
    /// When it throws, the menu bar is as it was.
    virtual Task<> enable() = 0;
    virtual void disable() = 0;
};

/// Remembers what it was asked, and touches no menu bar.
class NoInactiveMenuBarHiding final : public InactiveMenuBarHiding {
public:
    [[nodiscard]] bool isActive() const override { return m_active; }

    Task<> enable() override
    {
        m_active = true;
        co_return;
    }

    void disable() override { m_active = false; }

private:
    bool m_active = false;
};

} // namespace Pellmora
