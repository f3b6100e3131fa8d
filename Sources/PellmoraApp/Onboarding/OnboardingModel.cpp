/*
 * Moves the setup assistant from step to step and asks the environment's hooks for facts, requests
 * and saves. The save hooks answer with an error text or with nothing; the layout mode and the
 * finished flag change only on nothing, so a failed save leaves the old state in place. The
 * recheck methods compare fresh facts with the last ones seen and emit `changed` only on a
 * difference.
 */
#include <PellmoraApp/Onboarding/OnboardingModel.h>

namespace Pellmora {

OnboardingModel::OnboardingModel(Environment environment, Step step)
    : m_environment(std::move(environment))
    , m_step(step)
{
}

bool OnboardingModel::canContinue() const
{
    return m_step != Step::permissions
           || (isAccessibilityTrusted() && m_environment.isScreenCaptureGranted() && !isEventAccessMissing());
}

void OnboardingModel::primaryAction()
{
    if (m_step == Step::permissions) {
        finish();
        return;
    }
    // The system asks its question while the user reads on.
    if (m_step == Step::welcome && !isAccessibilityTrusted())
        requestAccessibility();
    m_errorMessage.reset();
    // The order of the enum is the order of the steps. `permissions` has returned above, so the
    // sum stays in range: `layoutMode` (2) becomes `permissions` (3).
    m_step = static_cast<Step>(std::to_underlying(m_step) + 1);
    Q_EMIT changed();
}

void OnboardingModel::selectLayoutMode(LayoutMode mode)
{
    if (mode == m_layoutMode)
        return;
    m_errorMessage = m_environment.setLayoutMode(mode);
    if (!m_errorMessage)
        m_layoutMode = mode;
    Q_EMIT changed();
}

bool OnboardingModel::isEventAccessMissing() const
{
    return isAccessibilityTrusted() && m_environment.isEventAccessMissing();
}

void OnboardingModel::recheckPermissions()
{
    m_environment.refreshAccessibility();
    m_environment.recheckScreenCapture();
    // The exchange stores the new facts while it hands back the old ones, so one difference is
    // announced once and not on every poll.
    if (const PermissionFacts facts = readPermissions(); std::exchange(m_seenPermissions, facts) != facts)
        Q_EMIT changed();
}

void OnboardingModel::recheckConflicts()
{
    if (const QStringList names = conflicts(); std::exchange(m_seenWelcome, names) != names)
        Q_EMIT changed();
}

OnboardingModel::PermissionFacts OnboardingModel::readPermissions() const
{
    return {isAccessibilityTrusted(), m_environment.isScreenCaptureGranted(), isEventAccessMissing()};
}

void OnboardingModel::finish()
{
    if (m_isFinished || !canContinue())
        return;
    m_errorMessage = m_environment.complete();
    m_isFinished = !m_errorMessage;
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_OnboardingModel.cpp"
