#pragma once

#include <QObject>

class QSocketNotifier;

namespace Pellmora {

/// Brings SIGTERM, SIGINT, SIGHUP and the end of the X session to the event loop. There is at most one at a time.
/// A signal that comes a second time ends the process at once, so a stuck program can still be interrupted.
class TerminationRequests final : public QObject {
    Q_OBJECT

public:
    TerminationRequests();
    ~TerminationRequests() override;

Q_SIGNALS:
    void received();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QSocketNotifier* m_notifier;
};

} // namespace Pellmora
