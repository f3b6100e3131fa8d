#pragma once

#include <PellmoraDesktop/Bus/BusService.h>
#include <PellmoraFoundation/Tasks/RefreshLoop.h>

#include <QDBusServiceWatcher>

namespace Pellmora {

/// Runs `refresh` at once, and again whenever the service comes or goes, or one of the given interfaces of any of its
/// objects sends a signal or changes a property. Refreshes never overlap.
class BusServiceObserver final : public QObject {
    Q_OBJECT

public:
    BusServiceObserver(BusService service, const QStringList& interfaces, Clock& clock,
                       std::function<Task<>()> refresh);

public Q_SLOTS:
    void refresh() { m_loop.request(); }

private:
    QDBusServiceWatcher m_watcher;
    RefreshLoop m_loop;
};

} // namespace Pellmora
