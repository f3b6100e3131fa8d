#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

class Defaults;
struct Bundle;

/// Offers to move a copy that can update itself into the Applications folder.
namespace MoveOffer {

[[nodiscard]] bool isDue(const Bundle& bundle, const Defaults& defaults);

/// True when the copy has moved and will start anew once this process has ended.
Task<bool> run(Bundle bundle, Defaults* defaults);

} // namespace MoveOffer
} // namespace Pellmora
