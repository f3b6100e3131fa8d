#pragma once

#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraDesktop/Theme/InterfaceSettings.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace Pellmora {

class X11Connection;

/// The appearance according to the settings portal, and to GSettings wherever the portal has no preference or has not
/// answered yet.
class X11Theme final : public DesktopTheme {
    Q_OBJECT

public:
    explicit X11Theme(X11Connection& x11);

private Q_SLOTS:
    void takePortalSetting(const QString& group, const QString& key, const QDBusVariant& value);

private:
    Task<> readPortal();
    void followCompositor(X11Connection& x11);
    void refresh();

    InterfaceSettings m_settings;
    QVariantMap m_portalAppearance;
    QDBusServiceWatcher m_portalWatcher;
    TaskScope m_tasks;
};

} // namespace Pellmora
