#pragma once

#include <set>

namespace Pellmora {

class RunningApplications;

/// The one arbiter of the activation policy: Pellmora is a regular application for as long as any claim is held.
class DockPresence {
public:
    enum class Claim { windows, menuBarOwnership };

    explicit DockPresence(RunningApplications& applications);

    /// False, and the claim is not held, when the desktop refuses the policy. Claims don't nest.
    bool claim(Claim claim);
    void release(Claim claim);

private:
    RunningApplications& m_applications;
    std::set<Claim> m_claims;
};

} // namespace Pellmora
