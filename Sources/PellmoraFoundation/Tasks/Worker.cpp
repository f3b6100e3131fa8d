/*
 * Hands blocking work to a thread pool and carries its outcome back, by a queued call, to the
 * thread of the application object, where it settles the completion that the coroutine awaits.
 */
#include <PellmoraFoundation/Tasks/Worker.h>

#include <PellmoraFoundation/Tasks/Completion.h>

#include <QCoreApplication>
#include <QThreadPool>

namespace Pellmora {

Task<> Detail::runInPool(QThreadPool* pool, std::move_only_function<void()> work)
{
    const Completion<> done;
    // Sharing the work makes the closure copyable although the work itself can only be moved.
    pool->start([done, work = std::make_shared<decltype(work)>(std::move(work))] {
        std::exception_ptr failure;
        try {
            (*work)();
        } catch (...) {
            failure = std::current_exception();
        }
        // The application is gone when work outlasts the program.
        if (auto* application = QCoreApplication::instance()) {
            const auto report = [done, failure] { failure ? done.reject(failure) : done.resolve(); };
            QMetaObject::invokeMethod(application, report, Qt::QueuedConnection);
        }
    });
    co_await shielded(done.wait());
}

QThreadPool* Detail::sharedPool()
{
    return QThreadPool::globalInstance();
}

SerialWorker::SerialWorker()
    : m_pool(std::make_unique<QThreadPool>())
{
    // A single thread is what keeps the pieces from overlapping.
    m_pool->setMaxThreadCount(1);
}

// Defaulted here because the `unique_ptr` needs the complete `QThreadPool` to delete it.
SerialWorker::~SerialWorker() = default;

} // namespace Pellmora
