#pragma once

#include <array>
#include <vector>

/// Decides whether items may be moved on the running version of the system.
namespace Pellmora::CompatibilityRules {

/// The major versions on which moving was verified when this build was made, in ascending order.
inline constexpr std::array builtInVerifiedMajors{26};

/// Allows every major up to the highest verified one; `verifiedMajors` are those of the remote configuration.
[[nodiscard]] bool allowsMoving(int systemMajor, const std::vector<int>& verifiedMajors);

} // namespace Pellmora::CompatibilityRules
