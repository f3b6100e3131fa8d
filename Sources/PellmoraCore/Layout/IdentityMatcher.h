#pragma once

#include <PellmoraCore/Layout/ItemIdentity.h>
#include <PellmoraCore/Layout/ObservedItem.h>

#include <QList>

#include <variant>

namespace Pellmora {

namespace IdentityMatches {

struct Matched {
    ObservedItem item;
    bool operator==(const Matched&) const = default;
};

/// The application is not running, or runs without the item.
struct Missing {
    bool operator==(const Missing&) const = default;
};

/// The evidence fits more than one item or more than one saved entry, so no binding may be made.
struct Ambiguous {
    bool operator==(const Ambiguous&) const = default;
};

} // namespace IdentityMatches

using IdentityMatch = std::variant<IdentityMatches::Matched, IdentityMatches::Missing, IdentityMatches::Ambiguous>;

/// Decides which running item a saved identity denotes now. It never guesses.
namespace IdentityMatcher {

/// `registeredIdentities` are all the saved entries that may claim an item. An identity that is not among them is
/// never matched.
[[nodiscard]] IdentityMatch match(const ItemIdentity& identity, const QList<ObservedItem>& observed,
                                  const QList<ItemIdentity>& registeredIdentities);

} // namespace IdentityMatcher

} // namespace Pellmora
