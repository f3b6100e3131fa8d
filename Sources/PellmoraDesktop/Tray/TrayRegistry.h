#pragma once

#include <PellmoraDesktop/Tray/RemoteObject.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QDBusServiceWatcher>

#include <list>

namespace Pellmora {

/// A tray item whose program is on the bus.
struct TrayRegistration {
    TrayAddress registered; ///< As the item gave it.
    TrayAddress address; ///< Under the unique name of its connection.
    std::int32_t processID = 0;
};

/// What became of a registration.
enum class TrayAdmission {
    listed, ///< Also when the item was listed already under another name.
    tooMany, ///< Its process shows `TrayRegistry::maximumItemsPerProcess` items already.
    gone, ///< Its name left the bus first.
};

/// The tray items of the session, whichever watcher they registered with. An item is listed once, however often and
/// under whatever names it registers, until its name leaves the bus.
class TrayRegistry : public QObject {
    Q_OBJECT

public:
    static constexpr int maximumItemsPerProcess = 64;

    explicit TrayRegistry(const QDBusConnection& bus);

    /// In the order they registered.
    [[nodiscard]] QList<TrayRegistration> items() const;

    void add(const TrayAddress& registered);
    void remove(const TrayAddress& registered);

Q_SIGNALS:
    void added(const Pellmora::TrayRegistration& item);
    /// Once for each `add`, when it is known whether the item is listed. At once for one that is listed already.
    void decided(const Pellmora::TrayAddress& registered, Pellmora::TrayAdmission admission);
    void removed(const Pellmora::TrayRegistration& item);

private:
    struct Entry {
        TrayRegistration item;
        TaskHandle identification;

        [[nodiscard]] bool isListed() const { return item.processID != 0; }
    };

    Task<> identify(TrayAddress registered);
    [[nodiscard]] std::list<Entry>::iterator find(const TrayAddress& registered);
    [[nodiscard]] TrayAdmission admissionOf(const TrayRegistration& item) const;
    void removeService(const QString& service);

    RemoteObject m_daemon;
    QDBusServiceWatcher m_services;
    std::list<Entry> m_entries;
    TaskScope m_tasks;
};

} // namespace Pellmora
