#pragma once

#include <Support/Views/ViewDriver.h>

#include <optional>

namespace Pellmora::Testing {

/// A control of the settings window, clicked, or given a key once it has the keyboard. Its name begins with its page's.
struct ControlUse {
    const char* control;
    std::optional<Qt::Key> key{};

    [[nodiscard]] QString name() const { return QString::fromUtf8(control); }
    [[nodiscard]] QString page() const { return name().section(u'.', 0, 0); }

    /// On the page, which must be shown.
    void on(const ViewDriver& view) const
    {
        if (key) {
            view.tabTo(name());
            view.press(*key);
        } else {
            view.click(name());
        }
    }
};

} // namespace Pellmora::Testing
