#pragma once

#include <PellmoraDesktop/Applications/DesktopApplication.h>

#include <QHash>
#include <QList>
#include <QObject>

#include <optional>

namespace Pellmora {

/// The applications that own a window or a status item, and this one. A subclass reports the windows; owners of status
/// items are announced by whoever hosts the items.
class RunningApplications : public QObject {
    Q_OBJECT

public:
    /// In the order they appeared, this application first.
    [[nodiscard]] const QList<DesktopApplication>& all() const { return m_applications; }
    [[nodiscard]] const DesktopApplication& own() const { return m_applications.first(); }
    [[nodiscard]] std::optional<DesktopApplication> find(std::int32_t processID) const;
    [[nodiscard]] std::optional<DesktopApplication> findByIdentifier(const QString& bundleIdentifier) const;

    [[nodiscard]] std::optional<DesktopApplication> frontmost() const { return find(m_frontmost); }

    /// The application whose name the menu bar shows: the last regular one to be frontmost.
    [[nodiscard]] std::optional<DesktopApplication> menuBarOwner() const { return find(m_menuBarOwner); }

    /// Lists the owner of a status item until every announcement has been withdrawn, and returns what is known of it.
    DesktopApplication announce(std::int32_t processID);

    /// The same for an application that is described already, or that no process stands behind.
    DesktopApplication announce(const DesktopApplication& application);
    void withdraw(std::int32_t processID);

    /// Brings an application forward; false when it has nothing to bring. This one needs no window for it.
    virtual bool activate(std::int32_t processID) = 0;

    /// Changes this application's policy, which starts as accessory. False when the desktop refuses.
    virtual bool setActivationPolicy(ActivationPolicy policy);

Q_SIGNALS:
    void launched(const Pellmora::DesktopApplication& application);
    void terminated(const Pellmora::DesktopApplication& application);
    void activated(const Pellmora::DesktopApplication& application);
    void deactivated(const Pellmora::DesktopApplication& application);
    void menuBarOwnerChanged();

protected:
    explicit RunningApplications(DesktopApplication own);

    /// Identifies a process that is not listed yet. `windowClasses` are the names that its window goes by, if any.
    [[nodiscard]] virtual DesktopApplication describe(std::int32_t processID, const QStringList& windowClasses) = 0;

    void addWindow(std::int32_t processID, const QStringList& windowClasses);
    void removeWindow(std::int32_t processID);

    /// 0 when no application is in front.
    void setFrontmost(std::int32_t processID);

private:
    /// Why an application is listed.
    struct Presence {
        int windows = 0;
        int announcements = 0;
    };

    void enter(const DesktopApplication& application, int Presence::* reason);
    void leave(std::int32_t processID, int Presence::* reason);
    void updatePolicy(std::int32_t processID);
    void updateMenuBarOwner();

    QList<DesktopApplication> m_applications;
    QHash<std::int32_t, Presence> m_presence;
    QList<std::int32_t> m_recentlyFrontmost; // The most recent first.
    std::int32_t m_frontmost = 0;
    std::int32_t m_menuBarOwner = 0;
};

} // namespace Pellmora
