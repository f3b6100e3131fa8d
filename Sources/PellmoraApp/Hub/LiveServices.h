#pragma once

#include <PellmoraApp/Hub/AppDependencies.h>

#include <memory>

namespace Pellmora {

class Desktop;

/// The one place where the live program is composed: the machine's clock, the user's defaults, the desktop with its
/// menu bar, and the real service behind each of the central model's dependencies. It must outlive that model.
class LiveServices {
public:
    /// Needs a `QApplication`. Throws `DesktopUnavailableError`.
    LiveServices();
    ~LiveServices();

    [[nodiscard]] AppDependencies dependencies() const;
    [[nodiscard]] Desktop& desktop() const;

private:
    struct Members;

    std::unique_ptr<Members> m_members;
};

} // namespace Pellmora
