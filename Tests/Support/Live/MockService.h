#pragma once

#include <Support/Live/ChildProcess.h>

#include <QDBusConnection>
#include <QVariantList>

namespace Pellmora::Testing {

/// A system service played by a template of python-dbusmock, for as long as this lives: on the private desktop's bus,
/// or on the bus at `busAddress`.
class MockService {
public:
    /// The template is one of dbusmock's own, or the path of another.
    MockService(const QString& templateName, QString name, QString path, const QString& busAddress = {});

    [[nodiscard]] static MockService upower();
    [[nodiscard]] static MockService networkManager();

    /// Calls one of the template's methods, and gives the path of the object that it made, if any.
    QString call(const QString& method, const QVariantList& arguments) const;
    void set(const QString& path, const QString& interface, const QString& property, const QVariant& value) const;

    /// Calls any method of any of its objects.
    QString send(const QString& path, const QString& interface, const QString& method,
                 const QVariantList& arguments) const;

private:
    QString m_name;
    QString m_path;
    QDBusConnection m_bus;
    ChildProcess m_process;
};

} // namespace Pellmora::Testing
