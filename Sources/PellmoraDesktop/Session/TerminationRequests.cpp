#include <PellmoraDesktop/Session/TerminationRequests.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace Pellmora {
namespace {

constexpr std::array terminationSignals{SIGTERM, SIGINT, SIGHUP};

/// A signal handler can reach nothing but a global.
std::atomic<int> wakeDescriptor = -1;

void wake(int)
{
    const int interruptedError = errno;
    eventfd_write(wakeDescriptor, 1);
    errno = interruptedError;
}

void handleSignalsWith(void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : terminationSignals)
        sigaction(number, &action, nullptr);
}

} // namespace

TerminationRequests::TerminationRequests()
    : m_notifier(new QSocketNotifier(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), QSocketNotifier::Read, this))
{
    wakeDescriptor = static_cast<int>(m_notifier->socket());
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        eventfd_t count = 0;
        eventfd_read(wakeDescriptor, &count);
        Q_EMIT received();
    });
    handleSignalsWith(wake);
    QCoreApplication::instance()->installEventFilter(this);
}

TerminationRequests::~TerminationRequests()
{
    handleSignalsWith(SIG_DFL);
    m_notifier->setEnabled(false);
    close(wakeDescriptor.exchange(-1));
}

/// The session manager's order to end arrives as a quit event, which would otherwise close every window at once.
bool TerminationRequests::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance())
        return false;
    Q_EMIT received();
    return true;
}

} // namespace Pellmora

#include "moc_TerminationRequests.cpp"
