#pragma once

#include <QDBusVirtualObject>
#include <QMap>
#include <QVariantMap>

namespace Pellmora {

/// A program's side of a tray item's `com.canonical.dbusmenu` menu.
class PublishedTrayMenu : public QDBusVirtualObject {
    Q_OBJECT

public:
    static constexpr int root = 0;

    explicit PublishedTrayMenu(const QString& path);

    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] QVariant value(int id, const QString& property) const;

    /// Appends an entry to the menu or to the submenu of `parent`, and returns its id.
    int add(const QVariantMap& properties, int parent = root);
    void set(int id, const QString& property, const QVariant& value);

    /// Tells the hosts about the changes made so far.
    void announce();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override;

Q_SIGNALS:
    /// A host reported "clicked", "opened" or "closed".
    void happened(int id, const QString& event);

private:
    struct Entry {
        QVariantMap properties;
        QList<int> children;
    };

    [[nodiscard]] QVariant layout(int id, int depth) const;

    QString m_path;
    QMap<int, Entry> m_entries{{root, {}}};
    uint m_revision = 1;
};

} // namespace Pellmora
