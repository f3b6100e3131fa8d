#pragma once

#include <cstdint>
#include <optional>

namespace Pellmora::X11Server {

/// The process at the other end of the application's display connection. None without a display, and for a server on
/// another machine or outside our container.
[[nodiscard]] std::optional<std::int32_t> processID();

} // namespace Pellmora::X11Server
