#pragma once

#include <PellmoraCore/Shelf/Media/ShelfMediaCommand.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaCommandResult.h>
#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

/// Tells the current player what to do, and brings it to the front.
class ShelfMediaControl {
public:
    virtual ~ShelfMediaControl() = default;

    virtual Task<ShelfMediaCommandResult> perform(ShelfMediaCommand command) = 0;
    virtual Task<ShelfMediaCommandResult> openPlayer() = 0;
};

/// Controls no player: every command is one the player does not support.
class InertShelfMediaControl final : public ShelfMediaControl {
public:
    Task<ShelfMediaCommandResult> perform(ShelfMediaCommand) override
    {
        co_return ShelfMediaCommandFailure::unsupported;
    }
    Task<ShelfMediaCommandResult> openPlayer() override { co_return ShelfMediaCommandFailure::unsupported; }
};

} // namespace Pellmora
