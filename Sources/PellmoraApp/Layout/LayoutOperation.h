#pragma once

#include <PellmoraCore/Layout/Moves/LayoutResult.h>
#include <PellmoraCore/Layout/Planning/LayoutArrangement.h>

#include <QRectF>

#include <variant>

namespace Pellmora {

/// The move of one item to one side of an anchor.
struct Relocation {
    LayoutItemReference target;
    LayoutAnchor anchor;
    RelocationSide side = RelocationSide::left;

    bool operator==(const Relocation&) const = default;
};

/// What the layout model can be asked to do. `automatic` says that no user asked, so that a problem is not put forward.
namespace LayoutOperations {

struct Arrange {
    QList<SectionAssignment> assignments{};
    std::optional<LayoutOverflow> overflow{};
    int skipped = 0; ///< Saved items for which the caller found no running one.
    bool automatic = false;
};

struct Relocate {
    Relocation relocation;
    bool automatic = false;
};

/// Keeps the `candidates` out of the zone that the shelf covers.
struct ShelfSpacer {
    QRectF zone;
    QList<LayoutItemReference> candidates{};
};

/// Confirms the release of input that an earlier move left in doubt.
struct ReleaseInput {};

} // namespace LayoutOperations

using LayoutOperation = std::variant<LayoutOperations::Arrange, LayoutOperations::Relocate,
                                     LayoutOperations::ShelfSpacer, LayoutOperations::ReleaseInput>;

/// The sentences that tell the user how an operation goes. All are translated.
namespace LayoutWording {

[[nodiscard]] QString starting(const LayoutOperation& operation);
[[nodiscard]] QString summary(const LayoutResult& result, const LayoutOperation& operation);

/// Every field of the result, for developers.
[[nodiscard]] QString details(const LayoutResult& result);

} // namespace LayoutWording

} // namespace Pellmora
