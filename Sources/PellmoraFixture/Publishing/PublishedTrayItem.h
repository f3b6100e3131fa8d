#pragma once

#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QImage>
#include <QVariantMap>

namespace Pellmora {

/// A program's side of a tray item. Unlike `QSystemTrayIcon` it needs no display, gives each item an `Id` of its own
/// and finds a bar that starts later than the program.
class PublishedTrayItem : public QDBusVirtualObject {
    Q_OBJECT

public:
    /// One size of an icon as it goes over the bus.
    struct Pixmap {
        int width = 0;
        int height = 0;
        QByteArray pixels;
    };

    PublishedTrayItem(const QString& path, const QString& id, const QString& title, const QString& menuPath);

    /// Registers with the present watcher and every later one.
    void publish();

    /// Changes a property without telling anybody.
    void set(const QString& property, const QVariant& value) { m_properties.insert(property, value); }
    void announce(const QString& signal, const QVariantList& arguments = {}) const;

    [[nodiscard]] static QVariant pixmaps(const QList<QImage>& images);
    [[nodiscard]] static QVariant toolTip(const QString& heading, const QString& description);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override;

Q_SIGNALS:
    /// A host called `Activate`, `SecondaryActivate`, `ContextMenu` or `Scroll`.
    void called(const QString& method, const QVariantList& arguments);
    /// The watcher answered the registration with an error.
    void refused(const QString& error);

private:
    void registerWithWatcher();

    QString m_path;
    QVariantMap m_properties;
    QDBusServiceWatcher m_watcherName;
};

} // namespace Pellmora
