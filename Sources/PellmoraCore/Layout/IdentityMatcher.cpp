#include <PellmoraCore/Layout/IdentityMatcher.h>

#include <algorithm>

namespace Pellmora::IdentityMatcher {

namespace {

using namespace IdentityMatches;

/// The strongest thing that an identity knows about its item.
enum class Evidence { stableIdentifier, itemKey, application };

Evidence evidenceOf(const ItemIdentity& identity)
{
    if (identity.stableItemIdentifier && !identity.stableItemIdentifier->isEmpty())
        return Evidence::stableIdentifier;
    if (identity.itemKey && !identity.itemKey->isEmpty())
        return Evidence::itemKey;
    return Evidence::application;
}

/// Whether a running item, or another saved identity, agrees with `identity` on that evidence.
bool fits(const auto& other, const ItemIdentity& identity, Evidence evidence)
{
    if (other.bundleIdentifier != identity.bundleIdentifier)
        return false;
    switch (evidence) {
    case Evidence::stableIdentifier: return other.stableItemIdentifier == identity.stableItemIdentifier;
    case Evidence::itemKey: return other.itemKey == identity.itemKey;
    case Evidence::application: return true;
    }
    std::unreachable();
}

bool isSoleClaimant(const ItemIdentity& identity, const QList<ItemIdentity>& registered, Evidence evidence)
{
    const auto claims = [&](const ItemIdentity& other) {
        // An entry with a stable identifier is matched by it, and so never competes for an item key.
        return fits(other, identity, evidence) && (evidence != Evidence::itemKey || !other.stableItemIdentifier);
    };
    return std::ranges::count_if(registered, claims) == 1
           && std::ranges::find_if(registered, claims)->logicalID == identity.logicalID;
}

} // namespace

IdentityMatch match(const ItemIdentity& identity, const QList<ObservedItem>& observed,
                    const QList<ItemIdentity>& registeredIdentities)
{
    if (std::ranges::count(observed, identity.bundleIdentifier, &ObservedItem::bundleIdentifier) == 0)
        return Missing{};

    const auto evidence = evidenceOf(identity);
    const auto isMatch = [&](const ObservedItem& item) { return fits(item, identity, evidence); };
    const auto matches = std::ranges::count_if(observed, isMatch);
    if (matches > 1 || !isSoleClaimant(identity, registeredIdentities, evidence))
        return Ambiguous{};
    if (matches == 0)
        return Missing{};
    return Matched{*std::ranges::find_if(observed, isMatch)};
}

} // namespace Pellmora::IdentityMatcher
