#pragma once

#include <cstdint>
#include <optional>

/// Translates between the positional key codes of stored shortcuts and X key codes, which is also what
/// `QKeyEvent::nativeScanCode()` reports. Both name a place on the keyboard, whatever the layout prints on it.
namespace Pellmora::KeyCodes {

[[nodiscard]] std::optional<std::uint8_t> toX11(std::uint16_t keyCode);
[[nodiscard]] std::optional<std::uint16_t> fromX11(std::uint32_t x11KeyCode);

} // namespace Pellmora::KeyCodes
