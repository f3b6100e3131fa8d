#include <PellmoraPlatform/Presence/DockPresence.h>

#include <PellmoraDesktop/Applications/RunningApplications.h>

namespace Pellmora {

DockPresence::DockPresence(RunningApplications& applications)
    : m_applications(applications)
{
}

bool DockPresence::claim(Claim claim)
{
    if (!m_applications.setActivationPolicy(ActivationPolicy::regular))
        return false;
    m_claims.insert(claim);
    return true;
}

void DockPresence::release(Claim claim)
{
    if (m_claims.erase(claim) > 0 && m_claims.empty())
        m_applications.setActivationPolicy(ActivationPolicy::accessory);
}

} // namespace Pellmora
