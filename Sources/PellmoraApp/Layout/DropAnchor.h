#pragma once

#include <PellmoraCore/Reveal/ShownItemsSwap.h>

namespace Pellmora {

/// What an item is dropped or returned beside: `DropAnchors::Item{id}`, or one of the two boundaries.
using DropAnchor = ShownItemsSwap::Anchor;

namespace DropAnchors {
using ShownItemsSwap::AlwaysBoundary;
using ShownItemsSwap::HiddenBoundary;
using ShownItemsSwap::Item;
} // namespace DropAnchors

} // namespace Pellmora
