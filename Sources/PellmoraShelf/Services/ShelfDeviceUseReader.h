#pragma once

#include <PellmoraCore/Shelf/System/ShelfSystemSnapshot.h>

namespace Pellmora {

/// Whether a camera or a microphone is in use now. Reading blocks, so it is made away from the main thread and may be
/// made from any thread.
class ShelfDeviceUseReader {
public:
    virtual ~ShelfDeviceUseReader() = default;

    [[nodiscard]] virtual ShelfDeviceUse read() const = 0;
};

/// Sees no device in use.
class InertShelfDeviceUseReader final : public ShelfDeviceUseReader {
public:
    [[nodiscard]] ShelfDeviceUse read() const override { return {}; }
};

} // namespace Pellmora
