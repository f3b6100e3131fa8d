/*
 * A verified major also covers lower ones: with 26 built in, 25 passes, while 27 needs a remote
 * entry of 27 or higher.
 */
#include <PellmoraCore/Identity/CompatibilityRules.h>

#include <algorithm>

namespace Pellmora::CompatibilityRules {

bool allowsMoving(int systemMajor, const std::vector<int>& verifiedMajors)
{
    const auto covers = [systemMajor](int major) { return major >= systemMajor; };
    return std::ranges::any_of(builtInVerifiedMajors, covers) || std::ranges::any_of(verifiedMajors, covers);
}

} // namespace Pellmora::CompatibilityRules
