#pragma once

#include <Support/Live/ChildProcess.h>

#include <QVariantList>

namespace Pellmora::Testing {

/// A system service played by a template of python-dbusmock, on the private desktop's bus, for as long as this lives.
class MockService {
public:
    [[nodiscard]] static MockService upower();
    [[nodiscard]] static MockService networkManager();

    /// Calls one of the template's methods, and gives the path of the object that it made, if any.
    QString call(const QString& method, const QVariantList& arguments) const;
    void set(const QString& path, const QString& interface, const QString& property, const QVariant& value) const;

private:
    MockService(const QString& templateName, QString name, QString path);
    QString send(const QString& path, const QString& interface, const QString& method,
                 const QVariantList& arguments) const;

    QString m_name;
    QString m_path;
    ChildProcess m_process;
};

} // namespace Pellmora::Testing
