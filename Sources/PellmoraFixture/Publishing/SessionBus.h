#pragma once

namespace Pellmora::SessionBus {

/// Makes the application quit when the session ends. False, after a line on standard error, when there is no bus.
[[nodiscard]] bool join();

} // namespace Pellmora::SessionBus
