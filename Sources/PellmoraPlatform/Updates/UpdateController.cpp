/*
 * Stands between the settings and the `Updater`, which exists only after `start` has found a
 * configured bundle. Calls are passed on to it, and its delegate comes back here: state changes
 * become `changed`, and a finished installation starts the wait for a relaunch. The beta
 * preference is kept in the defaults, so it can be read and set without an updater.
 */
#include <PellmoraPlatform/Updates/UpdateController.h>

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraPlatform/Updates/UpdateInstaller.h>
#include <PellmoraPlatform/Updates/Updater.h>

namespace Pellmora {
namespace {

constexpr auto receivesBetaKey = "PellmoraReceivesBetaUpdates"_L1;
constexpr auto betaChannel = "beta"_L1;
constexpr auto busyPollInterval = 5s;

} // namespace

UpdateController::UpdateController(Clock& clock, Defaults& defaults, Hooks hooks, Bundle bundle,
                                   std::unique_ptr<UpdateDialogs> dialogs)
    : m_clock(clock)
    , m_defaults(defaults)
    , m_hooks(std::move(hooks))
    , m_bundle(std::move(bundle))
    , m_dialogs(std::move(dialogs))
{
}

UpdateController::~UpdateController() = default;

bool UpdateController::isConfigured(const Bundle& bundle)
{
    return bundle.text(Updater::feedURLKey) && bundle.text(UpdateInstaller::publicKeyKey);
}

void UpdateController::start()
{
    // Starting again is harmless: the first updater stays.
    if (m_updater || !isConfigured(m_bundle))
        return;
    // The channels are worked out at each call, so a changed beta preference holds from the next
    // check on.
    Updater::Delegate delegate{
        .allowedChannels = [this] { return receivesBeta() ? QStringList{betaChannel} : QStringList(); },
        .stateChanged = [this] { Q_EMIT changed(); },
        .installed = [this] { m_busyPoll = m_tasks.start(relaunchWhenIdle()); },
    };
    m_updater = std::make_unique<Updater>(m_bundle, m_clock, m_defaults, *m_dialogs, std::move(delegate));
    // `isAvailable` has just become true.
    Q_EMIT changed();
}

bool UpdateController::canCheckForUpdates() const
{
    return m_updater && m_updater->canCheck();
}

void UpdateController::checkForUpdates()
{
    if (m_updater)
        m_updater->checkNow();
}

bool UpdateController::automaticallyChecks() const
{
    return m_updater && m_updater->automaticallyChecks();
}

void UpdateController::setAutomaticallyChecks(bool checks)
{
    if (m_updater)
        m_updater->setAutomaticallyChecks(checks);
}

bool UpdateController::receivesBeta() const
{
    return m_defaults.boolean(receivesBetaKey);
}

void UpdateController::setReceivesBeta(bool receives)
{
    if (receives == receivesBeta())
        return;
    m_defaults.set(receivesBetaKey, receives);
    // Has to follow the new preference. The reset forgets the last check, so a scheduled one soon
    // looks at the other set of channels.
    if (m_updater)
        m_updater->resetCycle();
    Q_EMIT changed();
}

Task<> UpdateController::relaunchWhenIdle()
{
    // Asked first and then every five seconds: work that ends after 12 seconds delays the relaunch
    // to 15.
    while (m_hooks.isBusy())
        co_await m_clock.sleep(busyPollInterval);
    m_hooks.relaunch();
}

} // namespace Pellmora

#include "moc_UpdateController.cpp"
