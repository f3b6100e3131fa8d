#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

#include <QDBusConnection>
#include <QVariantMap>

namespace Pellmora {

/// A service on a bus, read as plain values (see `BusValue::unpack`). What it doesn't answer comes back empty.
struct BusService {
    QDBusConnection bus;
    QString name;

    [[nodiscard]] Task<QVariantMap> properties(const QString& path, const QString& interface) const;
    /// The values of the reply; none when the call failed.
    [[nodiscard]] Task<std::optional<QVariantList>> call(const QString& path, const QString& interface,
                                                         const QString& method,
                                                         const QVariantList& arguments = {}) const;
    /// Has the bus start the service, if it is one that only runs on demand.
    void activate() const;
};

} // namespace Pellmora
