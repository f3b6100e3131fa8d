/*
 * Lets plain test code drive tasks and events, either by draining what is ready now or by turning
 * the real event loop until a condition holds.
 */
#include <Support/Foundation/Await.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace Pellmora::Testing {

void settle()
{
    Detail::Fiber::runUntilIdle();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The events just delivered may have let further tasks go on.
    Detail::Fiber::runUntilIdle();
}

bool eventually(const std::function<bool()>& condition, Duration limit)
{
    // The condition may depend on another process, which sends no event.
    QTimer poll;
    poll.start(10ms);
    for (const QDeadlineTimer deadline(limit); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace Pellmora::Testing
